#pragma once
// A background sprite that sways to the beat with two halves of one dance, "danceLeft" and
// "danceRight": each dance() plays the other half from its first frame. The base of the
// stage's background dancers.
#include "engine/core/Sprite.h"

class SwayingSprite : public engine::Sprite {
public:
    SwayingSprite(double x, double y);

    // Which half was played last: true after "danceRight", false after "danceLeft".
    bool danceDir = false;

    // Plays the other half, restarting it even when it is already playing.
    void dance();
};
