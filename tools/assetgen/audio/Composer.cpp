/*
 * Composes a whole song score from its catalogue entry: first the section plan with chords, roles
 * and start times, then the notes, then an arrow for each note. The order is fixed, because notes
 * take their times and chords from the sections, and arrows depend on notes sorted by time. All
 * random choices draw from one generator seeded with the song name, so adding, removing or moving
 * a draw changes what is composed after it.
 */
#include "audio/Composer.h"

#include "audio/SongCatalog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

constexpr int introSections = 4;
constexpr int outroSections = 3;
// A group is two runs of four sections, each a two-section call and its two-section answer; the
// role and line arithmetic below relies on this.
constexpr int groupSections = 8;

// Chord roots (scale degrees) of four-bar progressions.
constexpr int majorVerse[][4] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {0, 3, 0, 4}, {5, 3, 0, 4}};
constexpr int majorChorus[][4] = {{3, 4, 0, 5}, {3, 0, 4, 4}, {5, 4, 3, 4}};
constexpr int minorVerse[][4] = {{0, 5, 2, 6}, {0, 3, 5, 4}, {0, 6, 5, 6}, {0, 3, 0, 4}};
constexpr int minorChorus[][4] = {{5, 6, 0, 0}, {3, 4, 0, 6}, {5, 2, 6, 4}};

// The result is in 0 to m - 1 for negative values too: floorMod(-1, 7) is 6, where plain % gives
// -1.
int floorMod(int value, int m) { return ((value % m) + m) % m; }

} // namespace

int Composer::semitones(int degree, bool minor) {
    static constexpr int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int natural[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds the octave down for negative degrees, so index stays in 0 to 6. Degree -1 gives
    // octave -1 and index 6, in major -12 + 11 = -1 semitone.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int index = degree - octave * 7;
    return octave * 12 + (minor ? natural[index] : major[index]);
}

Composer::Composer(const SongInfo& song) : song_(song), random_(SeededRandom::seedFrom(song.name)) {
    // Only the address is kept, so the SongInfo must outlive every use of this pointer in the
    // returned composition.
    score_.song = &song;
}

Composition Composer::compose(const SongInfo& song) {
    Composer composer(song);
    composer.planSections();
    composer.writeTunes();
    composer.assignLanes();
    return composer.score_;
}

void Composer::planSections() {
    // A section is four beats of 60000 / bpm ms, so 2000 ms at 120 bpm.
    const double sectionMs = 240000.0 / song_.bpm;
    const double fixedMs = (introSections + outroSections) * sectionMs;
    // Rounds to whole groups. For 100 s at 120 bpm, (100000 - 14000) / 16000 = 5.375 gives 5
    // groups and 47 sections. The minimum of 3 ensures a verse group, a chorus group and a closing
    // group.
    int groups =
        std::max(3, static_cast<int>(std::lround((song_.seconds * 1000.0 - fixedMs) / (groupSections * sectionMs))));
    const int total = introSections + groups * groupSections + outroSections;

    // One draw picks both progressions; 3 pairs verse row 3 with chorus row 0.
    const int choice = random_.range(0, 3);
    const int* verse = song_.minor ? minorVerse[choice % 4] : majorVerse[choice % 4];
    const int* chorus = song_.minor ? minorChorus[choice % 3] : majorChorus[choice % 3];

    double bpm = song_.bpm;
    double time = 0.0;
    for (int i = 0; i < total; ++i) {
        ScoreSection section;
        // The new tempo holds from this section to the end, while the flag marks only the section
        // where it changes.
        if (i == song_.changeSection) {
            bpm = song_.changeBpm;
            section.changeBpm = true;
        }
        section.bpm = bpm;
        section.startMs = time;
        if (i < introSections) {
            section.part = 0;
            section.chord = verse[i % 4];
            section.fill = i == introSections - 1;
            // The hook is two bars long: sections 2 and 3 of the intro play its bars 0 and 1, and
            // -1 means no hook.
            section.hookBar = i >= introSections - 2 ? i - (introSections - 2) : -1;
        } else if (i >= total - outroSections) {
            section.part = 3;
            const int k = i - (total - outroSections);
            // The last section rests on the root chord, whatever the progression.
            section.chord = k == outroSections - 1 ? 0 : verse[k % 4];
            section.crash = k == 0;
            section.hookBar = k < 2 ? k : -1;
        } else {
            const int group = (i - introSections) / groupSections;
            const int within = (i - introSections) % groupSections;
            const bool last = group == groups - 1;
            // Odd groups are choruses, and so is the last one: five groups run verse, chorus,
            // verse, chorus, chorus.
            section.part = (group % 2 == 1 || last) ? 2 : 1;
            section.chord = (section.part == 2 ? chorus : verse)[within % 4];
            section.role = (within % 4) < 2 ? SectionRole::Opponent : SectionRole::Player;
            // The second half of the closing group replaces call and answer with both singers
            // together.
            if (last && within >= 4) section.role = SectionRole::Duet;
            section.altAnim = song_.altChorus && section.part == 2 && section.role == SectionRole::Opponent;
            section.fill = within == groupSections - 1;
            section.crash = within == 0;
        }
        score_.sections.push_back(section);
        // Adding each section's own 16 steps keeps the start times contiguous across a tempo
        // change.
        time += 16.0 * section.stepMs();
    }
    score_.musicEndMs = time;
    // Leaves 2.5 seconds after the last section.
    score_.lengthMs = time + 2500.0;
}

int Composer::chordAt(int section) const {
    return score_.sections[std::min<std::size_t>(section, score_.sections.size() - 1)].chord;
}

// Snaps a degree to the root, third or fifth of the chord in any octave. The scan runs upwards and
// replaces only on a smaller distance, so ties go to the lower tone: over chord 0, degree 1
// becomes 0, while 6 becomes 7.
int Composer::nearestChordTone(int degree, int chord) const {
    int best = degree;
    int bestDistance = 100;
    for (int candidate = degree - 3; candidate <= degree + 3; ++candidate) {
        const int relative = floorMod(candidate - chord, 7);
        if (relative != 0 && relative != 2 && relative != 4) continue;
        const int distance = std::abs(candidate - degree);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

std::vector<Composer::Beat> Composer::rhythm(double stepMs) {
    const double e = song_.energy;
    const bool fast = stepMs < 100.0;
    std::vector<int> onsets;
    for (int s = 0; s < 24; ++s) {
        double weight;
        if (s % 8 == 0)
            weight = 0.9;
        else if (s % 4 == 0)
            weight = 0.65;
        else if (s % 2 == 0)
            weight = (fast ? 0.15 : 0.25) + 0.45 * e;
        else
            weight = fast ? 0.02 + 0.08 * e : 0.04 + 0.3 * e;
        // Halving the chance right after an onset thins out runs of adjacent sixteenths.
        if (!onsets.empty() && onsets.back() == s - 1) weight *= 0.5;
        if (random_.chance(weight)) onsets.push_back(s);
    }
    // A line starts within its first beat; a later first onset gets another at step 0.
    if (onsets.empty() || onsets.front() > 3) onsets.insert(onsets.begin(), 0);
    while (onsets.size() < 5) {
        // Fills up on even steps; a step already taken is drawn again, and sorting is needed
        // because lengths come from neighbouring onsets.
        const int extra = random_.range(1, 11) * 2;
        if (std::find(onsets.begin(), onsets.end(), extra) == onsets.end()) onsets.push_back(extra);
        std::sort(onsets.begin(), onsets.end());
    }
    const int last = 24 + 2 * random_.range(0, 2);
    std::vector<Beat> beats;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const int next = i + 1 < onsets.size() ? onsets[i + 1] : last;
        int length = next - onsets[i];
        // Shortening a long gap to two steps leaves a rest before the next note.
        if (length >= 4 && random_.chance(0.35)) length = 2;
        // Quick pickups: an eighth split into two sixteenths (heard in the hard chart only).
        if (length == 2 && onsets[i] % 2 == 0 && random_.chance((fast ? 0.2 : 0.45) * e + 0.1)) {
            beats.push_back({onsets[i], 1});
            beats.push_back({onsets[i] + 1, 1});
            continue;
        }
        beats.push_back({onsets[i], std::max(1, length)});
    }
    // The closing note ends at step 31, so the final step stays free before the next line.
    beats.push_back({last, 31 - last});
    return beats;
}

std::vector<int> Composer::tune(const std::vector<Beat>& beats, int firstSection) {
    // Repeated entries make single steps likelier than leaps.
    static constexpr int moves[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
    std::vector<int> degrees;
    int current = nearestChordTone(random_.range(0, 4), chordAt(firstSection));
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const int section = firstSection + beats[i].step / 16;
        if (i > 0) current += moves[random_.range(0, 8)];
        // Steers the walk back towards the middle: a move from 7 to 9 lands on 5.
        if (current < -2) current += 3;
        if (current > 7) current -= 4;
        if (beats[i].step % 4 == 0) current = nearestChordTone(current, chordAt(section));
        // The closing note can start off the beat, at step 26 for example, so it needs its own
        // snap to the chord.
        if (i + 1 == beats.size()) current = nearestChordTone(current, chordAt(section));
        degrees.push_back(current);
    }
    return degrees;
}

// Moves the call by the difference between the chord roots of matching bars, then may nudge the
// last two notes by a degree. Degree 4 over chord 0 answered over chord 5 becomes 9, and an octave
// down, 2. With equal sections nothing is transposed and only the ending varies. The beats must be
// those the call was written on.
std::vector<int> Composer::answer(const std::vector<int>& call, const std::vector<Beat>& beats, int callSection,
                                  int answerSection) {
    std::vector<int> degrees;
    for (std::size_t i = 0; i < call.size(); ++i) {
        const int bar = beats[i].step / 16;
        int degree = call[i] + chordAt(answerSection + bar) - chordAt(callSection + bar);
        if (degree > 8) degree -= 7;
        if (degree < -3) degree += 7;
        if (i + 2 >= call.size() && random_.chance(0.5)) degree += random_.chance(0.5) ? 1 : -1;
        if (beats[i].step % 4 == 0 || i + 1 == call.size())
            degree = nearestChordTone(degree, chordAt(answerSection + bar));
        degrees.push_back(degree);
    }
    return degrees;
}

void Composer::addLine(const std::vector<Beat>& beats, const std::vector<int>& degrees, int firstSection, bool player) {
    for (std::size_t i = 0; i < beats.size(); ++i) {
        ScoreNote note;
        // Beats count steps across the whole line, so step 20 falls in the second section at step
        // 4.
        note.section = firstSection + beats[i].step / 16;
        note.step = beats[i].step % 16;
        note.length = beats[i].length;
        note.degree = degrees[i];
        note.player = player;
        note.hold = note.length >= 4;
        // Level 2 is on a quarter beat, 1 is on an eighth or held, and 0 is a short note on an odd
        // step.
        note.level = note.step % 4 == 0 ? 2 : (note.step % 2 == 0 || note.length >= 4) ? 1 : 0;
        const ScoreSection& section = score_.sections[note.section];
        // Timing comes from the note's own section, so a line that crosses a tempo change stays on
        // the grid.
        note.timeMs = section.startMs + note.step * section.stepMs();
        note.lengthMs = note.length * section.stepMs();
        score_.notes.push_back(note);
    }
}

void Composer::writeTunes() {
    // Two lines for verses and two for choruses, each a rhythm and a tune: choruses come back
    // unchanged, verses with small changes, and the closing duet sings the chorus in thirds.
    const double stepMs = 15000.0 / song_.bpm;
    struct Line {
        std::vector<Beat> beats;
        std::vector<int> degrees;
    };
    Line lines[2][2];
    for (auto& part : lines)
        for (Line& line : part) line.beats = rhythm(stepMs);
    const int total = static_cast<int>(score_.sections.size());
    // Steps by two because each line spans two sections.
    for (int i = introSections; i < total - outroSections; i += 2) {
        const ScoreSection& section = score_.sections[i];
        if (section.role == SectionRole::Player) continue; // answers are written with their call
        const int part = section.part == 2 ? 1 : 0;
        const int within = (i - introSections) % groupSections;
        Line& line = lines[part][section.role == SectionRole::Duet ? (within - 4) / 2 : within / 4];
        if (line.degrees.empty()) {
            line.degrees = tune(line.beats, i);
        } else if (part == 0) {
            // The varied verse is stored back, so changes build up from one return to the next.
            line.degrees = answer(line.degrees, line.beats, i, i);
        }
        if (section.role == SectionRole::Duet) {
            std::vector<int> low;
            for (std::size_t k = 0; k < line.degrees.size(); ++k) {
                // Two degrees down is a third; snapping then keeps the lower voice on the chord.
                low.push_back(nearestChordTone(line.degrees[k] - 2, chordAt(i + line.beats[k].step / 16)));
            }
            addLine(line.beats, line.degrees, i, true);
            addLine(line.beats, low, i, false);
            continue;
        }
        addLine(line.beats, line.degrees, i, false);
        addLine(line.beats, answer(line.degrees, line.beats, i, i + 2), i + 2, true);
    }
    // The lead teases the chorus in the intro and plays it out.
    const Line& chorus = lines[1][0];
    for (std::size_t k = 0; k < chorus.beats.size() && k < chorus.degrees.size(); ++k) {
        ScoreNote note;
        // Here the section is the bar within the hook, 0 or 1, matching hookBar, not a place in
        // the song.
        note.section = chorus.beats[k].step / 16;
        note.step = chorus.beats[k].step % 16;
        note.length = chorus.beats[k].length;
        // Seven degrees up is one octave above the sung chorus.
        note.degree = chorus.degrees[k] + 7;
        score_.hook.push_back(note);
    }
    // A duet adds the player's whole line before the opponent's, so the list has to be put in time
    // order.
    std::stable_sort(score_.notes.begin(), score_.notes.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.timeMs < b.timeMs; });
}

void Composer::assignLanes() {
    // Arrows follow the tune: a rise goes up (right when it reaches the upper part of the
    // range), a fall goes down (left in the lower part); a repeated pitch keeps its arrow
    // unless it comes right away again.
    for (int singer = 0; singer < 2; ++singer) {
        // Each singer gets a separate pass, so previous is always that singer's own last note.
        const ScoreNote* previous = nullptr;
        for (ScoreNote& note : score_.notes) {
            if (note.player != (singer == 1)) continue;
            const double gap = previous ? note.timeMs - (previous->timeMs + previous->lengthMs) : 0.0;
            // A rest of more than four steps starts a new phrase, whose arrow comes from the pitch
            // alone.
            const bool phraseStart = !previous || gap > 4.0 * score_.sections[note.section].stepMs();
            if (phraseStart) {
                note.lane = floorMod(note.degree, 4);
            } else {
                const int interval = note.degree - previous->degree;
                // Rises use lanes 2 and 3 and falls use 0 and 1. Flipping the lowest bit swaps
                // lanes within a pair, so avoiding a repeated arrow keeps the direction: a rise to
                // degree 5 after lane 3 takes lane 2.
                if (interval > 0)
                    note.lane = note.degree >= 4 ? 3 : 2;
                else if (interval < 0)
                    note.lane = note.degree <= 1 ? 0 : 1;
                else
                    note.lane = previous->length <= 1 ? (previous->lane ^ 1) : previous->lane;
                // Two different pitches never share an arrow in a row.
                if (interval != 0 && note.lane == previous->lane) note.lane = note.lane ^ 1;
            }
            previous = &note;
        }
    }
}

} // namespace assetgen
