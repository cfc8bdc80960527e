#pragma once
// The options entry for save key "resetButton": the kill key ends a song run at once.
#include "options/ToggleOption.h"

class ResetButtonOption : public ToggleOption {
public:
    explicit ResetButtonOption(std::string description);
};
