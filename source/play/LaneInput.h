#pragma once
// The player's lane input of one frame on the song screen: reads the four lanes held, pressed
// and released, hits held sustain pieces, picks at most one note per pressed lane (dropping
// near-duplicates), applies the ghost-tapping and mash rules, lets bot play and replay playback
// hit notes by themselves, returns the player to idle and drives the player's receptors. The
// judgement of each hit and miss is the screen's HitJudgement.
#include <array>
#include <memory>

class Note;
class PlayState;

class LaneInput {
public:
    // Lanes 0 left, 1 down, 2 up, 3 right.
    struct Lanes {
        std::array<bool, 4> held{};
        std::array<bool, 4> pressed{};
        std::array<bool, 4> released{};
    };

    explicit LaneInput(PlayState& screen);

    // One frame of input (the screen's keyShit).
    void run();
    // The playable player notes on screen, a single one counting as two.
    int playableNotes() const;

private:
    Lanes read() const;
    void holdSustains(const Lanes& lanes);
    void press(const Lanes& lanes);
    void autoHits();
    void animateReceptors(const Lanes& lanes);

    PlayState& screen_;
};
