#include "menus/MenuCharacter.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"

#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"

#include <cmath>

namespace {

struct MenuAnimation {
    const char* name;
    const char* prefix;
    bool looped;
};

// Added in this order. The two confirm poses cross over by name: each story menu plays the
// one that shows the character standing in its centre slot.
constexpr MenuAnimation animations[] = {
    {"bf", "BF idle dance white", true},
    {"quillopConfirm", "BF HEY!!", false},
    {"gf", "GF Dancing Beat WHITE", true},
    {"dad", "Dad idle dance BLACK LINE", true},
    {"spooky", "spooky dance idle BLACK LINES", true},
    {"pico", "Pico Idle Dance", true},
    {"mom", "Mom Idle BLACK LINES", true},
    {"parents-christmas", "Parent Christmas Idle", true},
    {"senpai", "SENPAI idle Black Lines", true},
    {"quillop", "Quillop BLACK LINE", true},
    {"bfConfirm", "Quillop HEY", false},
    {"sunny", "Sunny BLACK LINES", true},
    {"onion", "Onion BLACK LINE", true},
    {"mooselini", "Mooselini BLACK LINE", true},
    {"fleaswallow", "Fleaswallow BLACK LINE", true},
};

} // namespace

const std::map<std::string, CharacterSetting>& MenuCharacter::settings() {
    static const std::map<std::string, CharacterSetting> table = {
        {"bf", CharacterSetting(0, -20, 1.0, true)},
        {"gf", CharacterSetting(50, 80, 1.5, true)},
        {"dad", CharacterSetting(-15, 130)},
        {"spooky", CharacterSetting(20, 30)},
        {"pico", CharacterSetting(0, 0, 1.0, true)},
        {"mom", CharacterSetting(-30, 140, 0.85, false)},
        {"parents-christmas", CharacterSetting(100, 130, 1.8, false)},
        {"senpai", CharacterSetting(-40, -45, 1.4, false)},
        {"quillop", CharacterSetting(0, -45, 0.9, false)},
        {"sunny", CharacterSetting(-40, -45, 1.0, false)},
        {"onion", CharacterSetting(40, 50, 1.5, false)},
        {"mooselini", CharacterSetting(0, 0, 1.0, false)},
        {"fleaswallow", CharacterSetting(5, 20, 1.0, false)},
    };
    return table;
}

MenuCharacter::MenuCharacter(int x, int y, double scale, bool flipped) : engine::Sprite(x, y), flipped(flipped) {
    antialiasing = true;
    setFrames(Paths::getSparrowAtlas("campaign_menu_UI_characters"));
    for (const MenuAnimation& a : animations) animation.addByPrefix(a.name, a.prefix, 24, a.looped);
    setGraphicSize(std::trunc(width * scale));
    updateHitbox();
}

void MenuCharacter::setCharacter(const std::string& id) {
    if (id.empty()) {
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
