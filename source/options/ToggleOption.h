#pragma once
// An entry that flips one Bool save key: Accept stores its negation (a missing key reads as
// false, so it becomes true), runs the entry's own follow-up, and rebuilds the row, which shows
// one text for true and another for false.
#include "options/Option.h"

#include <string>

class ToggleOption : public Option {
public:
    bool press() override;
    std::string updateDisplay() override;

    const std::string& saveKey() const { return saveKey_; }

protected:
    ToggleOption(std::string description, std::string saveKey, std::string onText, std::string offText);
    // What the entry does after its key took the new value; nothing by default.
    virtual void toggled(bool value);

private:
    std::string saveKey_;
    std::string onText_;
    std::string offText_;
};
