#pragma once
// The options entry "Load replays": switches to the replay list.
#include "options/Option.h"

class ReplayOption : public Option {
public:
    explicit ReplayOption(std::string description);
    bool press() override;
    std::string updateDisplay() override;
};
