#pragma once
// The options entry for save key "songPosition": the song screen's position bar.
#include "options/ToggleOption.h"

class SongPositionOption : public ToggleOption {
public:
    explicit SongPositionOption(std::string description);
};
