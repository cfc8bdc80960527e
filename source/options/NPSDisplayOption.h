#pragma once
// The options entry for save key "npsDisplay": the song screen's notes-per-second counter.
#include "options/ToggleOption.h"

class NPSDisplayOption : public ToggleOption {
public:
    explicit NPSDisplayOption(std::string description);
};
