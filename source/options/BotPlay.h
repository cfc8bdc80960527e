#pragma once
// The options entry for save key "botplay": songs play themselves, hitting every note.
#include "options/ToggleOption.h"

class BotPlay : public ToggleOption {
public:
    explicit BotPlay(std::string description);

protected:
    // Traces the new value.
    void toggled(bool value) override;
};
