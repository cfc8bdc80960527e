#pragma once
// The game-over overlay of the song screen. Accept retries the song with a new song screen;
// Back ends a replay and returns to the story menu in story mode, else to free play.
#include "frame/MusicBeatSubstate.h"

class GameOverSubstate : public MusicBeatSubstate {
public:
    // x, y: the player character's screen position.
    GameOverSubstate(double x, double y);
    void update(double elapsed) override;

private:
    bool ready_ = false; // input counts from the frame after the one that opened it
};
