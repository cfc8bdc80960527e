#pragma once
// What the story menus' characters are placed by, read by the game, the asset tool and the
// tests: the coloured band they stand on, the three slots of each menu, the menu character
// sheet's animations, and each character's setting (draw offset, size factor, facing); the last
// two come from the characters' menu poses in their records.
// Header-only and free of the engine, so the asset tool can include it.
#include "characters/CharacterRecords.h"
#include "menus/CharacterSetting.h"

#include <array>
#include <map>
#include <string>
#include <vector>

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
    std::string name;
    std::string prefix;
    bool looped;
    std::string shownAs;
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

    // The sheet's animations, added in this order: each menu character's looped animation, named
    // after it, then its cheer, by the places of the characters' menu poses (CharacterRecords.h).
    // The two confirm poses cross over by name: each story menu plays the one that shows the
    // character standing in its centre slot.
    static const std::vector<MenuCharacterAnimation>& animations() {
        static const std::vector<MenuCharacterAnimation> list = [] {
            std::vector<MenuCharacterAnimation> out;
            for (const CharacterRecord* r : menuCharacters()) {
                const MenuPose& pose = r->menu;
                out.push_back({r->name(), pose.prefix, true, r->name()});
                if (!pose.cheer.name.empty()) out.push_back({pose.cheer.name, pose.cheer.prefix, false, r->name()});
            }
            return out;
        }();
        return list;
    }

    // Every character id a week table may name, with its placement in a slot (its menu pose).
    static const std::map<std::string, CharacterSetting>& characterSettings() {
        static const std::map<std::string, CharacterSetting> table = [] {
            std::map<std::string, CharacterSetting> out;
            for (const CharacterRecord* r : menuCharacters())
                out.emplace(r->name(), CharacterSetting(r->menu.x, r->menu.y, r->menu.scale, r->menu.flipped));
            return out;
        }();
        return table;
    }

private:
    // The menu characters' records, by the places of their poses.
    static std::vector<const CharacterRecord*> menuCharacters() {
        return CharacterRecords::placed([](const CharacterRecord& r) { return r.menu.place; });
    }
};
