/*
 * Flips danceDir on each dance and restarts the matching half, so a new sprite, whose flag is
 * false, begins with "danceRight"; both are also declared for use by name.
 */
#include "characters/SwayingSprite.h"

#include "engine/core/Reflection.h"

SwayingSprite::SwayingSprite(double x, double y) : engine::Sprite(x, y) {}

void SwayingSprite::dance() {
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}

namespace {

const bool declared = [] {
    engine::Reflection::declare<SwayingSprite>("SwayingSprite")
        .field("danceDir", &SwayingSprite::danceDir)
        .method("dance", [](SwayingSprite& s, const engine::Reflection::Args&) {
            s.dance();
            return engine::Value();
        });
    return true;
}();

} // namespace
