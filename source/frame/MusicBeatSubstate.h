#pragma once
// The base of the pause and game-over overlays: the same step and beat counting as the screens,
// except that a tempo change counts only once the song is strictly past it, and beatHit is
// called directly on each new step that is a positive multiple of 4.
#include "frame/Controls.h"

#include "engine/core/SubState.h"

class MusicBeatSubstate : public engine::SubState {
public:
    MusicBeatSubstate();

    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;

    // Player 1's input set.
    Controls& controls() const;

    void update(double elapsed) override;
    void updateCurStep();
    // Calls beatHit on a step that is a multiple of 4 (not an override point).
    void stepHit();
    virtual void beatHit();
};
