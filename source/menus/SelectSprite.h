#pragma once
// One character of the character select, from the "charMenu" atlas: an "idle" and a "cheer"
// animation (24 fps, looped) for the entries "BOYFRIEND" and "QUILLOP", none for any other
// name. Nothing plays until the screen asks.
#include "engine/core/Sprite.h"

#include <string>

class SelectSprite : public engine::Sprite {
public:
    SelectSprite(double x = 0, double y = 0, const std::string& entry = "");

    bool selected = true;

    // Adds an animation from the atlas frames starting with prefix; does not play it.
    void anim(const std::string& name, const std::string& prefix);
};
