#pragma once
// The options entry "Key Bindings": opens the key-binding overlay over the options screen.
#include "options/Option.h"

class DFJKOption : public Option {
public:
    DFJKOption() = default;
    bool press() override;
    std::string updateDisplay() override;
};
