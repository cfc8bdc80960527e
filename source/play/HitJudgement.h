#pragma once
// What a hit or a miss of a player note does to the run: rating, score, health, combo, the
// rating counters, the accuracy in both accuracy modes, the strum times kept for the replay and
// the rating pop-up. The song screen owns one, calls goodNoteHit for every hit (the player's,
// bot play's and a replay's) and noteMiss for every miss, and reads the fields below (the
// health bar binds to `health`, the HUD line to the score and accuracy fields).
#include "play/RatingPopUp.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class SoundBuffer;
}
class HitJudgementHost;
class Note;

class HitJudgement {
public:
    double health = 1; // 0 to 2; raised only while below 2
    int combo = 0;
    int songScore = 0;
    int songScoreDef = 0;                   // the same run scored by the default windows
    double totalNotesHit = 0;               // weighted sum of hits
    double totalNotesHitDefault = 0;        // nothing adds to it
    int totalPlayed = 0;                    // hits and misses judged
    double accuracy = 0;                    // percent, never below 0
    double accuracyDefault = 0;             // from totalNotesHitDefault; nothing reads it
    bool ss = false;                        // cleared by every rating below "sick"
    std::deque<std::int64_t> notesHitArray; // ms-since-epoch time of each head-note hit, newest first
    int mashing = 0;                        // set back to 0 by every hit
    int mashViolations = 0;                 // the lane input's mash count, lowered by hits
    std::vector<double> saveNotes;          // strum times (two decimals) of the hits, for the replay
    std::vector<double> hits;               // timing offsets of an offset-measuring run
    double offsetTest = 0;                  // the offset measured by such a run
    int curSection = 0;                     // judged head notes; nothing reads it
    RatingPopUp popUp;                      // the rating, combo digits and timing text of the last hit

    explicit HitJudgement(HitJudgementHost& host);

    // A hit of a player note (head or sustain piece). resetMashViolation false lets the hit
    // lower the mash count. A note already hit only refreshes its rating and time stamp. A head
    // note whose rating comes out "miss" (pressed just after its window) is judged a miss.
    void goodNoteHit(const std::shared_ptr<Note>& note, bool resetMashViolation = true);
    // Judges a head note: score, health, counters, accuracy weight and the pop-up.
    void popUpScore(Note& note);
    // A miss in a lane (a note that scrolled past, or a press without a note); the note is not used.
    void noteMiss(int direction = 1, const Note* note = nullptr);
    // Loads what judging shows, before the song starts: the pop-up's images of every rating.
    void preload();
    // Score points of a head note given `rating` ("sick", "good", "bad" or "shit"); 0 for any other.
    static int scoreOf(std::string_view rating);
    // One more judged note: accuracy = totalNotesHit / totalPlayed in percent, at least 0.
    void updateAccuracy();

private:
    void recordOffset(double timing);

    HitJudgementHost& host_;
    std::vector<std::shared_ptr<const engine::SoundBuffer>> sounds_; // the miss sounds, kept decoded
};
