#pragma once
// An entry with a value that Left and Right change: its row shows a fixed name, and Accept
// leaves the row as it is unless the entry says otherwise. The value text and the steps are
// each entry's own.
#include "options/Option.h"

#include <string>

class ValueOption : public Option {
public:
    // Nothing happens; the row is not rebuilt.
    bool press() override;
    std::string updateDisplay() override;

protected:
    ValueOption(std::string description, std::string name);

private:
    std::string name_;
};
