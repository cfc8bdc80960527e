/*
 * Overlays count steps on their own while open, from the same song position as the screens. update
 * bypasses stepHit and calls beatHit itself, so code placed in stepHit does not run each frame.
 */
#include "frame/MusicBeatSubstate.h"

#include "frame/Conductor.h"
#include "frame/PlayerSettings.h"

MusicBeatSubstate::MusicBeatSubstate() : engine::SubState(engine::Color::TRANSPARENT) {}

Controls& MusicBeatSubstate::controls() const { return PlayerSettings::player1Controls(); }

void MusicBeatSubstate::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    curBeat = Conductor::beatOfStep(curStep);
    // curBeat is already current when beatHit runs. Moving from step 7 to 8 calls it; arriving at
    // step 0 does not.
    if (curStep != oldStep && curStep > 0 && curStep % 4 == 0) beatHit();
    engine::SubState::update(elapsed);
}

void MusicBeatSubstate::updateCurStep() { curStep = Conductor::stepAt(Conductor::songPosition, true); }

void MusicBeatSubstate::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatSubstate::beatHit() {}
