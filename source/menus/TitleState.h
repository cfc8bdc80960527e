#pragma once
// The first screen of the run. Its creation finishes start-up (startUp()): the mod overlay, the
// replay folder, the players, the game's save slot with its option defaults, the score table and
// rich presence, whose application id is a save key. These steps run again each time a title
// screen is created.
#include "frame/MusicBeatState.h"

class TitleState : public MusicBeatState {
public:
    TitleState();
    void create() override;
    // The start-up steps above; whatever plays the game without this screen first (the headless
    // driver) runs them the same way.
    static void startUp();
};
