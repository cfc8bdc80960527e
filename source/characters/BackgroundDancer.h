#pragma once
// One dancer standing on the limo of the limo stage, swaying left and right to the beat.
#include "characters/SwayingSprite.h"

#include <vector>

class BackgroundDancer : public SwayingSprite {
public:
    BackgroundDancer(double x, double y);

    // The frame numbers of each half in the dancer's sheet.
    static const std::vector<int> leftFrames;
    static const std::vector<int> rightFrames;
};
