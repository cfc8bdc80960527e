#pragma once
// The crowd of girls behind the school stage, swaying to the beat; getScared switches them to
// their dissuaded look for good.
#include "characters/SwayingSprite.h"

#include <string>

class BackgroundGirls : public SwayingSprite {
public:
    BackgroundGirls(double x, double y);

    // Replaces both halves with the dissuaded ones and dances once.
    void getScared();

private:
    void addHalves(const std::string& prefix);
};
