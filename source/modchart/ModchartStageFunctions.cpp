/*
 * Binds script names to actions on the song screen, its cameras and ModchartState's static
 * functions. Entries that take arguments read them through ModchartArgs, and targets are looked up
 * at the time of the call, so none is kept between calls. Camera positions are cut to whole
 * numbers, while angles, zooms, health and the judgement line's height keep their fraction.
 * Entries that only change something answer with an empty Dynamic.
 */
#include "modchart/ModchartStageFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartState.h"
#include "modchart/ModchartTargets.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"

using engine::Dynamic;
using Args = LuaCallbacks::Args;

void ModchartStageFunctions::add() {
    LuaCallbacks::add("makeSprite", [](const Args& a) {
        // The image name comes first, then the id the sprite is kept under, then the draw-behind
        // flag; absent ones read as "" and false. The id comes back as the result.
        const ModchartArgs args(a);
        return Dynamic(ModchartState::makeLuaSprite(args.textOr(0), args.textOr(1), args.flag(2)));
    });
    LuaCallbacks::add("changeDadCharacter", [](const Args& a) {
        ModchartState::changeDadCharacter(ModchartArgs(a).textOr(0));
        return Dynamic();
    });
    LuaCallbacks::add("changeBoyfriendCharacter", [](const Args& a) {
        ModchartState::changeBoyfriendCharacter(ModchartArgs(a).textOr(0));
        return Dynamic();
    });
    LuaCallbacks::add("getProperty",
                      [](const Args& a) { return ModchartState::getPropertyByName(ModchartArgs(a).textOr(0)); });
    LuaCallbacks::add("destroySprite", [](const Args& a) {
        auto found = ModchartState::luaSprites.find(ModchartArgs(a).textOr(0));
        // An unknown id gives false and not an error. The entry stays in luaSprites after the
        // removal, so the id still resolves to the sprite.
        if (found == ModchartState::luaSprites.end() || !found->second) return Dynamic(false);
        ModchartTargets::screen().removeObject(found->second);
        return Dynamic(true);
    });
    LuaCallbacks::add("setHudAngle", [](const Args& a) {
        ModchartTargets::hudCamera().angle = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add("setHealth", [](const Args& a) {
        // Stored as given, with no clamping at this point.
        ModchartTargets::screen().judgement.health = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add("setHudPosition", [](const Args& a) {
        const ModchartArgs args(a);
        engine::Camera& hud = ModchartTargets::hudCamera();
        // 10.9 moves the HUD to 10, and a missing argument moves that axis to 0.
        hud.x = args.whole(0);
        hud.y = args.whole(1);
        return Dynamic();
    });
    LuaCallbacks::add("getHudX", [](const Args&) { return Dynamic(ModchartTargets::hudCamera().x); });
    LuaCallbacks::add("getHudY", [](const Args&) { return Dynamic(ModchartTargets::hudCamera().y); });
    LuaCallbacks::add("setCamPosition", [](const Args& a) {
        const ModchartArgs args(a);
        engine::Camera& camera = ModchartTargets::gameCamera();
        camera.x = args.whole(0);
        camera.y = args.whole(1);
        return Dynamic();
    });
    LuaCallbacks::add("getCameraX", [](const Args&) { return Dynamic(ModchartTargets::gameCamera().x); });
    LuaCallbacks::add("getCameraY", [](const Args&) { return Dynamic(ModchartTargets::gameCamera().y); });
    LuaCallbacks::add("setCamZoom", [](const Args& a) {
        ModchartTargets::gameCamera().zoom = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add("setHudZoom", [](const Args& a) {
        ModchartTargets::hudCamera().zoom = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add("setStrumlineY", [](const Args& a) {
        PlayState& screen = ModchartTargets::screen();
        // Without a judgement line the call does nothing and raises no error.
        if (screen.strumLine) screen.strumLine->y = ModchartArgs(a).number(0);
        return Dynamic();
    });
}
