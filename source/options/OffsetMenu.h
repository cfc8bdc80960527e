#pragma once
// The options entry that starts the offset test: the tutorial chart played as an offset-measuring
// run, whose end stores the measured offset and comes back to a new options screen. No category
// lists it.
#include "options/Option.h"

class OffsetMenu : public Option {
public:
    explicit OffsetMenu(std::string description);
    // Sets the song context for the test and switches to the song screen; the row never changes.
    bool press() override;
    std::string updateDisplay() override;
};
