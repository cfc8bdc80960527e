#pragma once
// One dancer standing on the limo of the limo stage, swaying left and right to the beat.
#include "characters/SwayingSprite.h"

class BackgroundDancer : public SwayingSprite {
public:
    BackgroundDancer(double x, double y);
};
