#pragma once
// What the story menus' characters are placed by, read by the game, the asset tool and the
// tests: the coloured band they stand on, the three slots of each menu, the menu character
// sheet's animations, and each character's setting (draw offset, size factor, facing).
// Header-only and free of the engine, so the asset tool can include it.
#include "menus/CharacterSetting.h"

#include <array>
#include <map>
#include <string>

// Where a menu character slot stands and how it is drawn.
struct MenuSlot {
    int x = 0;
    int y = 0;
    double scale = 1;
    bool flipped = false;
};

// One animation of the menu character sheet: its name, the frame prefix it is made of and
// whether it loops; a confirm pose names the character whose slot (and setting) shows it.
struct MenuCharacterAnimation {
    const char* name;
    const char* prefix;
    bool looped;
    const char* shownAs;
};

struct StoryMenuRecords {
    // The band: a solid strip of the game's width under the 56 px black bar at the top.
    static constexpr int bandY = 56;
    static constexpr int bandHeight = 400;

    // Left, centre, right.
    static constexpr std::array<MenuSlot, 3> baseSlots = {
        {{0, 100, 0.5, false}, {450, 25, 0.9, true}, {850, 100, 0.5, true}}};
    static constexpr std::array<MenuSlot, 3> crossoverSlots = {
        {{50, 0, 0.5, false}, {400, 0, 0.85, false}, {750, 0, 0.8, false}}};

    // Added in this order. The two confirm poses cross over by name: each story menu plays the
    // one that shows the character standing in its centre slot.
    static constexpr std::array<MenuCharacterAnimation, 15> animations = {{
        {"bf", "BF idle dance white", true, "bf"},
        {"quillopConfirm", "BF HEY!!", false, "bf"},
        {"gf", "GF Dancing Beat WHITE", true, "gf"},
        {"dad", "Dad idle dance BLACK LINE", true, "dad"},
        {"spooky", "spooky dance idle BLACK LINES", true, "spooky"},
        {"pico", "Pico Idle Dance", true, "pico"},
        {"mom", "Mom Idle BLACK LINES", true, "mom"},
        {"parents-christmas", "Parent Christmas Idle", true, "parents-christmas"},
        {"senpai", "SENPAI idle Black Lines", true, "senpai"},
        {"quillop", "Quillop BLACK LINE", true, "quillop"},
        {"bfConfirm", "Quillop HEY", false, "quillop"},
        {"sunny", "Sunny BLACK LINES", true, "sunny"},
        {"onion", "Onion BLACK LINE", true, "onion"},
        {"mooselini", "Mooselini BLACK LINE", true, "mooselini"},
        {"fleaswallow", "Fleaswallow BLACK LINE", true, "fleaswallow"},
    }};

    // Every character id a week table may name, with its placement in a slot.
    static const std::map<std::string, CharacterSetting>& characterSettings() {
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
};
