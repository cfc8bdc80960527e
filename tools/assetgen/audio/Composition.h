#pragma once
// The score of one song as the composer lays it out: sections (one bar of 16 steps each)
// with their tempo, owner and chord, and the sung notes of both singers. The music, the
// vocal takes and the charts are all made from this one score, so the notes fall on the music.
#include <vector>

namespace assetgen {

struct SongInfo;

// Who a section belongs to.
enum class SectionRole { Band, Opponent, Player, Duet };

struct ScoreSection {
    double startMs = 0;     // song time of its first step
    double bpm = 0;         // tempo inside the section
    bool changeBpm = false; // the tempo changes at this section
    SectionRole role = SectionRole::Band;
    int chord = 0;        // scale degree of the chord root (0 = tonic)
    int part = 0;         // 0 intro, 1 verse, 2 chorus, 3 outro
    bool fill = false;    // the drums play a fill in its last beat
    bool altAnim = false; // the opponent's alternate singer has this section
    bool crash = false;   // a new eight-bar group (or the outro) starts here
    int hookBar = -1;     // the bar of the lead's hook played here (0 or 1), -1 for none
    double stepMs() const { return 15000.0 / bpm; }
    bool mustHit() const { return role == SectionRole::Player || role == SectionRole::Duet; }
};

struct ScoreNote {
    int section = 0;
    int step = 0;        // 0..15 inside the section
    int length = 1;      // in steps
    int degree = 0;      // scale degree relative to the singer's tonic
    bool player = false; // sung by the player (else the opponent)
    int lane = 0;        // 0 left, 1 down, 2 up, 3 right
    int level = 0;       // 2: in every chart, 1: normal and hard, 0: hard only
    bool hold = false;   // charted with a sustain
    double timeMs = 0;
    double lengthMs = 0;
};

struct Composition {
    const SongInfo* song = nullptr;
    std::vector<ScoreSection> sections;
    std::vector<ScoreNote> notes; // in time order
    std::vector<ScoreNote> hook;  // the lead's tune for the intro and outro (section relative)
    double musicEndMs = 0;        // end of the last section
    double lengthMs = 0;          // length of the audio files (with the ring-out)
    static constexpr int stepsPerSection = 16;
};

} // namespace assetgen
