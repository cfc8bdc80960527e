#pragma once
// The options entry for save key "fpsRain": the frame-rate counter cycles through the rainbow colours; a press sets it white again, and the screens' base update does the cycling.
#include "options/ToggleOption.h"

class RainbowFPSOption : public ToggleOption {
public:
    explicit RainbowFPSOption(std::string description);

protected:
    // Puts the counter back to white; the screens cycle it while the key is on.
    void toggled(bool value) override;
};
