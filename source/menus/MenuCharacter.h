#pragma once
// One of the three animated characters above a story menu's week list. Every character's menu
// animation comes from one shared sheet; setCharacter switches to a character by id with that
// character's offset, size and facing from the settings table, or hides the slot for "". The
// animations, their order and the settings are the menu poses of the character records.
#include "menus/CharacterSetting.h"

#include "engine/core/Sprite.h"

#include <map>
#include <string>

class MenuCharacter : public engine::Sprite {
public:
    // The slot's facing; a character is mirrored when its own facing differs.
    bool flipped = false;

    // Every character id a week table may name, with its placement in a slot (from the records).
    static const std::map<std::string, CharacterSetting>& settings();

    MenuCharacter(int x, int y, double scale, bool flipped);

    // Shows the character `id` ("" hides the sprite and leaves the rest as it was). An id with
    // no setting is traced and changes nothing.
    void setCharacter(const std::string& id);
};
