#pragma once
// The free-play song list. For now only the screen the game-over overlay's Back returns to
// outside story mode; the list comes with the menus.
#include "frame/MusicBeatState.h"

class FreeplayState : public MusicBeatState {
public:
    FreeplayState();
    void create() override;
};
