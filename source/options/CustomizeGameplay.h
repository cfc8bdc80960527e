#pragma once
// The options entry "Customize Gameplay": switches to the layout editor.
#include "options/Option.h"

class CustomizeGameplay : public Option {
public:
    explicit CustomizeGameplay(std::string description);
    bool press() override;
    std::string updateDisplay() override;
};
