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

void ModchartStageFunctions::add(lua_State* L) {
    LuaCallbacks::add(L, "makeSprite", [](const Args& a) {
        const ModchartArgs args(a);
        return Dynamic(ModchartState::makeLuaSprite(args.textOr(0), args.textOr(1), args.flag(2)));
    });
    LuaCallbacks::add(L, "changeDadCharacter", [](const Args& a) {
        ModchartState::changeDadCharacter(ModchartArgs(a).textOr(0));
        return Dynamic();
    });
    LuaCallbacks::add(L, "changeBoyfriendCharacter", [](const Args& a) {
        ModchartState::changeBoyfriendCharacter(ModchartArgs(a).textOr(0));
        return Dynamic();
    });
    LuaCallbacks::add(L, "getProperty",
                      [](const Args& a) { return ModchartState::getPropertyByName(ModchartArgs(a).textOr(0)); });
    LuaCallbacks::add(L, "destroySprite", [](const Args& a) {
        auto found = ModchartState::luaSprites.find(ModchartArgs(a).textOr(0));
        if (found == ModchartState::luaSprites.end() || !found->second) return Dynamic(false);
        ModchartTargets::screen().removeObject(found->second);
        return Dynamic(true);
    });
    LuaCallbacks::add(L, "setHudAngle", [](const Args& a) {
        ModchartTargets::hudCamera().angle = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add(L, "setHealth", [](const Args& a) {
        ModchartTargets::screen().judgement.health = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add(L, "setHudPosition", [](const Args& a) {
        const ModchartArgs args(a);
        engine::Camera& hud = ModchartTargets::hudCamera();
        hud.x = args.whole(0);
        hud.y = args.whole(1);
        return Dynamic();
    });
    LuaCallbacks::add(L, "getHudX", [](const Args&) { return Dynamic(ModchartTargets::hudCamera().x); });
    LuaCallbacks::add(L, "getHudY", [](const Args&) { return Dynamic(ModchartTargets::hudCamera().y); });
    LuaCallbacks::add(L, "setCamPosition", [](const Args& a) {
        const ModchartArgs args(a);
        engine::Camera& camera = ModchartTargets::gameCamera();
        camera.x = args.whole(0);
        camera.y = args.whole(1);
        return Dynamic();
    });
    LuaCallbacks::add(L, "getCameraX", [](const Args&) { return Dynamic(ModchartTargets::gameCamera().x); });
    LuaCallbacks::add(L, "getCameraY", [](const Args&) { return Dynamic(ModchartTargets::gameCamera().y); });
    LuaCallbacks::add(L, "setCamZoom", [](const Args& a) {
        ModchartTargets::gameCamera().zoom = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add(L, "setHudZoom", [](const Args& a) {
        ModchartTargets::hudCamera().zoom = ModchartArgs(a).number(0);
        return Dynamic();
    });
    LuaCallbacks::add(L, "setStrumlineY", [](const Args& a) {
        PlayState& screen = ModchartTargets::screen();
        if (screen.strumLine) screen.strumLine->y = ModchartArgs(a).number(0);
        return Dynamic();
    });
}
