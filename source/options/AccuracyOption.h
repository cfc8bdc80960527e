#pragma once
// The options entry for save key "accuracyDisplay": the song screen's accuracy and rank texts.
#include "options/ToggleOption.h"

class AccuracyOption : public ToggleOption {
public:
    explicit AccuracyOption(std::string description);
};
