#pragma once
// The player's lane input of one frame on the song screen: reads the four lanes held, pressed
// and released, hits held sustain pieces, picks at most one note per pressed lane (dropping
// near-duplicates), applies the ghost-tapping and mash rules, lets bot play and replay playback
// hit notes by themselves, returns the player to idle and drives the player's receptors. The
// judgement of each hit and miss is the screen's HitJudgement.
#include "play/LaneInputHost.h"

#include <memory>

class HitJudgement;
class Note;

class LaneInput {
public:
    using Lanes = LaneInputHost::LaneKeys;

    // The screen it serves and the judgement that rates its hits and misses.
    LaneInput(LaneInputHost& host, HitJudgement& judgement);

    // One frame of input (the screen's keyShit).
    void run();
    // The playable player notes on screen, a single one counting as two.
    int playableNotes() const;

private:
    void holdSustains(const Lanes& lanes);
    void press(const Lanes& lanes);
    void autoHits();
    void animateReceptors(const Lanes& lanes);

    LaneInputHost& host_;
    HitJudgement& judgement_;
};
