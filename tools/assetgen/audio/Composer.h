#pragma once
// Writes the score of a song from its catalogue entry: the section plan (intro, verses and
// choruses where the opponent and the player trade two-bar lines, a closing duet, an outro),
// the chord of every bar and both singers' tunes, with chart lanes, holds and difficulty levels.
#include "audio/Composition.h"
#include "audio/SeededRandom.h"

#include <vector>

namespace assetgen {

struct SongInfo;

class Composer {
public:
    static Composition compose(const SongInfo& song);

    // Scale steps (semitones above the tonic) of the major and natural minor scales.
    static int semitones(int degree, bool minor);

private:
    struct Beat {
        int step;
        int length;
    }; // one note of a two-bar rhythm (steps 0..31)

    explicit Composer(const SongInfo& song);
    void planSections();
    void writeTunes();
    std::vector<Beat> rhythm(double stepMs);
    std::vector<int> tune(const std::vector<Beat>& beats, int firstSection);
    std::vector<int> answer(const std::vector<int>& call, const std::vector<Beat>& beats, int callSection,
                            int answerSection);
    void addLine(const std::vector<Beat>& beats, const std::vector<int>& degrees, int firstSection, bool player);
    void assignLanes();
    int chordAt(int section) const;
    int nearestChordTone(int degree, int chord) const;

    const SongInfo& song_;
    SeededRandom random_;
    Composition score_;
};

} // namespace assetgen
