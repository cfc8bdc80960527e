/*
 * Edits chart data in place, without touching the screen or the music. Sections are built by one
 * factory that takes the song's tempo, and both appending and shifting rely on it. Shifting builds
 * a second section list, files the entries in it by their new time, and swaps it in at the end.
 * Lookups return pointers into the chart's own vectors, so they hold only until those lists
 * change.
 */
#include "editor/ChartEdits.h"

#include "engine/core/NumberText.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <cmath>

SectionData ChartEdits::newSection(const SongData& song, int lengthInSteps, bool mustHitSection, bool altAnim) {
    SectionData section;
    section.lengthInSteps = lengthInSteps;
    section.bpm = song.bpm;
    section.changeBPM = false;
    section.mustHitSection = mustHitSection;
    section.typeOfSection = 0;
    section.altAnim = altAnim;
    return section;
}

void ChartEdits::addSection(SongData& song, int lengthInSteps) {
    song.notes.push_back(newSection(song, lengthInSteps, true, false));
}

bool ChartEdits::copySection(SongData& song, int current, int distance, double stepCrochet) {
    if (distance == 0) return false;
    // The later index wins: current 3 and distance 5 copy section 0 into 5. A negative distance
    // copies from a later section: current 3 and distance -2 read section 5, and the times move
    // back.
    const int destination = std::max(current, distance);
    const int source = destination - distance;
    const int count = static_cast<int>(song.notes.size());
    if (destination < 0 || destination >= count || source < 0 || source >= count) {
        ZQ_TRACE("no section " + std::to_string(source) + " to copy into section " + std::to_string(destination));
        return false;
    }
    SectionData& to = song.notes[static_cast<std::size_t>(destination)];
    const double offset = stepCrochet * (to.lengthInSteps * distance);
    // Taken first: the source may be the destination's own list.
    const std::vector<NoteEntry> entries = song.notes[static_cast<std::size_t>(source)].sectionNotes;
    // Appends to what the destination already holds. Only time, lane and sustain are passed on,
    // not the source entry's id.
    for (const NoteEntry& entry : entries)
        to.sectionNotes.emplace_back(entry.strumTime + offset, entry.lane, entry.sustainLength);
    return true;
}

void ChartEdits::clearSection(SectionData& section) {
    section.sectionNotes.clear();
    section.unplayedNotes.clear();
}

void ChartEdits::swapSection(SectionData& section) {
    for (NoteEntry& entry : section.sectionNotes) {
        // Any fraction of the lane is dropped first; then 1 becomes 5 and 6 becomes 2.
        const int lane = static_cast<int>(std::trunc(entry.lane));
        entry.lane = (lane + 4) % 8;
    }
}

double ChartEdits::shiftNotes(SongData& song, int sections, int steps, int ms) {
    const double beat = song.bpm > 0 ? 60000 / song.bpm : 0;
    // At 150 BPM a beat is 400 ms, so 1 section, 2 steps and 0 ms give 4.5 beats, or 1800 ms.
    const double shift = (sections * 4 + steps * 0.25) * beat + ms;
    // Whole sections only, cut toward zero: 1800 ms gives 1.
    const int count = beat > 0 ? static_cast<int>(std::trunc(shift / beat * 0.25)) : 0;
    ZQ_TRACE(engine::numberToText(shift) + "," + std::to_string(count));

    std::vector<SectionData> rebuilt;
    if (shift > 0)
        for (int i = 0; i < count; ++i) rebuilt.push_back(newSection(song));
    // Rebuilt sections carry the song's tempo and no tempo change of their own; only the camera
    // side and animation flag survive.
    for (const SectionData& old : song.notes) rebuilt.push_back(newSection(song, 16, old.mustHitSection, old.altAnim));
    for (std::size_t sec = 0; sec < song.notes.size(); ++sec) {
        const SectionData& old = song.notes[sec];
        // On a backward shift several old sections can land on section 0; their unplayed entries
        // add up, and the last one's flags stay.
        const long destination = std::max<long>(0, static_cast<long>(sec) + count);
        if (destination < static_cast<long>(rebuilt.size())) {
            SectionData& to = rebuilt[static_cast<std::size_t>(destination)];
            to.mustHitSection = old.mustHitSection;
            to.altAnim = old.altAnim;
            to.unplayedNotes.insert(to.unplayedNotes.end(), old.unplayedNotes.begin(), old.unplayedNotes.end());
        }
        for (NoteEntry entry : old.sectionNotes) {
            const double time = std::max(entry.strumTime + shift, 0.0);
            // The new time alone picks the section: 3700 ms at 400 ms a beat gives 2.3125, so
            // section 2.
            const double target = beat > 0 ? std::floor(time * 0.25 / beat) : 0;
            entry.strumTime = time;
            // This limit also bounds the filling loop below and keeps the cast to an index in
            // range.
            if (!std::isfinite(target) || target > 1e6) {
                ZQ_TRACE("note at " + engine::numberToText(time) + " lies too far out to shift; left out");
                continue;
            }
            const auto index = static_cast<std::size_t>(target);
            // Entries beyond the rebuilt list get default sections up to theirs.
            while (rebuilt.size() <= index) rebuilt.push_back(newSection(song));
            rebuilt[index].sectionNotes.push_back(entry);
        }
    }
    // Replaced only now, since the loops above still read the old list.
    song.notes = std::move(rebuilt);
    return shift;
}

int ChartEdits::deleteNotes(SectionData& section, double time, int lane) {
    return static_cast<int>(section.removeNotes(
        [&](const NoteEntry& e) { return e.strumTime == time && static_cast<int>(e.lane) == lane; }));
}

NoteEntry* ChartEdits::findNote(SectionData& section, double time, int lane) {
    NoteEntry* found = nullptr;
    // No early exit, so the last match wins.
    for (NoteEntry& e : section.sectionNotes)
        if (e.strumTime == time && static_cast<int>(e.lane) == lane) found = &e;
    return found;
}

NoteEntry* ChartEdits::findById(SongData& song, std::uint64_t id) {
    for (SectionData& section : song.notes)
        for (NoteEntry& e : section.sectionNotes)
            if (e.id == id) return &e;
    return nullptr;
}

double ChartEdits::changedSustain(double sustain, double delta) {
    const double changed = sustain + delta;
    // Caught before std::max, which would hand a NaN first argument straight back.
    if (std::isnan(changed)) return sustain;
    return std::max(changed, 0.0);
}
