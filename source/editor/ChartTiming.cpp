/*
 * Computes section starts, tempos and grid positions from the chart and the values passed in,
 * keeping no state. Start times and tempos come from walking the sections in order and carrying
 * the latest valid tempo change forward. The two grid mappings are inverses while step length and
 * grid height are above 0.
 */
#include "editor/ChartTiming.h"

#include <cmath>

int ChartTiming::drawnLength(const SectionData& section) {
    return section.lengthInSteps < 1 ? 16 : section.lengthInSteps;
}

double ChartTiming::sectionStartTime(const SongData& song, int index) {
    double tempo = song.bpm;
    double position = 0;
    for (int i = 0; i < index && i < static_cast<int>(song.notes.size()); ++i) {
        const SectionData& section = song.notes[static_cast<std::size_t>(i)];
        if (section.changeBPM && section.bpm > 0) tempo = section.bpm;
        // At 150 BPM a section adds 1600 ms, whatever its lengthInSteps.
        if (tempo > 0) position += 4 * 60000 / tempo;
    }
    return position;
}

double ChartTiming::sectionTempo(const SongData& song, int index) {
    if (index >= 0 && index < static_cast<int>(song.notes.size())) {
        const SectionData& own = song.notes[static_cast<std::size_t>(index)];
        if (own.changeBPM && own.bpm > 0) return own.bpm;
    }
    double tempo = song.bpm;
    for (int i = 0; i < index && i < static_cast<int>(song.notes.size()); ++i) {
        const SectionData& section = song.notes[static_cast<std::size_t>(i)];
        if (section.changeBPM && section.bpm > 0) tempo = section.bpm;
    }
    return tempo;
}

int ChartTiming::recalculateSteps(double time, const std::vector<BpmChange>& changes, double stepCrochet) {
    BpmChange last;
    for (const BpmChange& change : changes)
        if (change.songTime < time) last = change;
    // Written as a negated comparison so that NaN is turned away along with 0 and negatives.
    if (!(stepCrochet > 0)) return last.stepTime;
    return last.stepTime + static_cast<int>(std::floor((time - last.songTime) / stepCrochet));
}

double ChartTiming::yFromStrum(double time, double gridY, double gridHeight, double stepCrochet) {
    if (!(stepCrochet > 0)) return gridY;
    // With a 640-pixel grid and 100 ms steps, 400 ms lies 160 pixels below gridY.
    return gridY + time * gridHeight / (16 * stepCrochet);
}

double ChartTiming::strumFromY(double y, double gridY, double gridHeight, double stepCrochet) {
    if (!(gridHeight > 0)) return 0;
    return (y - gridY) * 16 * stepCrochet / gridHeight;
}

double ChartTiming::wrap(double value, double span) {
    // fmod by 0 would give NaN, so the value comes back unchanged.
    if (span == 0 || !std::isfinite(span)) return value;
    return std::fmod(value, span);
}
