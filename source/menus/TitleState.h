#pragma once
// The first screen of the run. Its creation finishes start-up: the mod overlay, the replay
// folder, the players, rich presence, the game's save slot with its option defaults, and the
// score table. These steps run again each time a title screen is created.
#include "frame/MusicBeatState.h"

class TitleState : public MusicBeatState {
public:
    TitleState();
    void create() override;
};
