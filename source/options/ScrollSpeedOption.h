#pragma once
// The options entry for the scroll speed (save key "scrollSpeed", 1 meaning the chart's own):
// Left and Right step it by 0.1 within 1 to 4.
#include "options/ValueOption.h"

class ScrollSpeedOption : public ValueOption {
public:
    static constexpr double minSpeed = 1;
    static constexpr double maxSpeed = 4;

    explicit ScrollSpeedOption(std::string description);
    std::string getValue() override;
    bool left() override;
    bool right() override;

private:
    bool step(double by);
};
