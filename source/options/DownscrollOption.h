#pragma once
// The options entry for save key "downscroll": notes scroll down toward receptors at the bottom of the screen.
#include "options/ToggleOption.h"

class DownscrollOption : public ToggleOption {
public:
    explicit DownscrollOption(std::string description);
};
