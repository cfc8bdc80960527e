#pragma once
// The options entry for save key "flashing": the menus' flashing effects.
#include "options/ToggleOption.h"

class FlashingLightsOption : public ToggleOption {
public:
    explicit FlashingLightsOption(std::string description);
};
