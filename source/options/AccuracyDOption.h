#pragma once
// The options entry for how accuracy is counted (save key "accuracyMod"): 0 "Accurate" (by
// rating), any other value "Complex" (by milliseconds). A press turns 1 into 0 and anything else
// (a missing key too) into 1.
#include "options/Option.h"

class AccuracyDOption : public Option {
public:
    explicit AccuracyDOption(std::string description);
    bool press() override;
    std::string updateDisplay() override;
};
