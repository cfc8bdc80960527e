#pragma once
// The options entry for save key "distractions": background animations and stage effects during songs.
#include "options/ToggleOption.h"

class DistractionsAndEffectsOption : public ToggleOption {
public:
    explicit DistractionsAndEffectsOption(std::string description);
};
