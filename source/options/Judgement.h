#pragma once
// The options entry for the hit window (Conductor::safeFrames, 1 to 20 frames of a 60 fps
// clock, kept in save key "frames"): Left and Right step it by one and recompute the timings;
// the value text shows the window of every rating in milliseconds.
#include "options/ValueOption.h"

class Judgement : public ValueOption {
public:
    static constexpr int minFrames = 1;
    static constexpr int maxFrames = 20;

    explicit Judgement(std::string description);
    std::string getValue() override;
    // Rebuilds the row (same text), nothing else.
    bool press() override;
    bool left() override;
    bool right() override;

private:
    bool step(int by);
};
