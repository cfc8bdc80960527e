#pragma once
// The options entry for the frame-rate cap (save key "fpsCap"): Left and Right step it by 10 up
// to 290; Left below 60 sets the display's refresh rate. Each change paces the loop at once.
#include "options/ValueOption.h"

namespace engine {
class Dynamic;
}

class FPSCapOption : public ValueOption {
public:
    static constexpr int maxCap = 290;
    static constexpr int lowestStepped = 60;

    explicit FPSCapOption(std::string description);
    std::string getValue() override;
    bool left() override;
    bool right() override;

    // The refresh rate of the window's display in Hz; 60 when the display reports none.
    static int refreshRate();

private:
    static void apply(const engine::Dynamic& cap);
};
