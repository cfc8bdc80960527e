#pragma once
// The options entry for save key "ghost": a lane key pressed with no note to hit costs no miss.
#include "options/ToggleOption.h"

class GhostTapOption : public ToggleOption {
public:
    explicit GhostTapOption(std::string description);
};
