#pragma once
// The options entry for save key "fps": shows or hides the frame-rate counter at once.
#include "options/ToggleOption.h"

class FPSOption : public ToggleOption {
public:
    explicit FPSOption(std::string description);

protected:
    // Shows or hides the counter.
    void toggled(bool value) override;
};
