/*
 * Loads the shared atlas and its menu animations once, at construction, so that changing character
 * later needs just a lookup by id, an animation switch and new offset, size and facing. The
 * constructor also fixes the hit box from which setCharacter scales. A namespace-scope constant
 * declares the class to Reflection during static initialisation, which lets it be built and driven
 * by name.
 */
#include "menus/MenuCharacter.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"
#include "menus/StoryMenuRecords.h"

#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"

#include <cmath>

const std::map<std::string, CharacterSetting>& MenuCharacter::settings() {
    return StoryMenuRecords::characterSettings();
}

MenuCharacter::MenuCharacter(int x, int y, double scale, bool flipped) : engine::Sprite(x, y), flipped(flipped) {
    antialiasing = true;
    setFrames(Paths::getSparrowAtlas("campaign_menu_UI_characters"));
    for (const MenuCharacterAnimation& a : StoryMenuRecords::animations())
        animation.addByPrefix(a.name, a.prefix, 24, a.looped);
    setGraphicSize(std::trunc(width * scale));
    updateHitbox();
}

void MenuCharacter::setCharacter(const std::string& id) {
    if (id.empty()) {
        // Tested before the lookup, so an empty id hides the slot without a trace. A later call
        // with a known id makes it visible again.
        visible = false;
        return;
    }
    const auto found = settings().find(id);
    if (found == settings().end()) {
        ZQ_TRACE("no menu character \"" + id + "\"");
        return;
    }
    visible = true;
    animation.play(id);
    const CharacterSetting& s = found->second;
    offset = {static_cast<double>(s.x), static_cast<double>(s.y)};
    // Scaled from the hit box of the construction, which stays as it is, so every id gets the
    // same drawn size however often it is set.
    setGraphicSize(std::trunc(width * s.scale));
    // Mirrored when exactly one of the two flags is set: a flipped character in a flipped slot is
    // drawn unmirrored.
    flipX = s.flipped != flipped;
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<MenuCharacter>("MenuCharacter")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<MenuCharacter>(args.integer(0), args.integer(1), args.number(2, 1), args.flag(3));
        })
        .field("flipped", &MenuCharacter::flipped)
        .method("setCharacter", [](MenuCharacter& c, const Reflection::Args& a) {
            c.setCharacter(ScriptArgs(a).text(0, ""));
            return engine::Value();
        });
    return true;
}();

} // namespace
