#pragma once
// One note of a chart section as the chart file stores it: the array
// [strum time ms, chart lane 0-7, sustain ms, anything a file adds after them]. Lanes 0-3 are
// left, down, up, right on the side the section's mustHitSection names, 4-7 the same lanes on
// the other side. Every entry read or made gets an id of its own, so the chart editor can keep
// naming one entry (its selection, its undo) while the section's list changes around it; the id
// is not part of the chart and copies of an entry keep it.
#include "engine/media/Dynamic.h"

#include <cstdint>
#include <vector>

struct NoteEntry {
    NoteEntry() = default;
    NoteEntry(double strumTime, double lane, double sustainLength = 0)
        : strumTime(strumTime), lane(lane), sustainLength(sustainLength) {}

    double strumTime = 0;               // ms from the start of the song
    double lane = 0;                    // chart lane as written (0-7; the reader skips entries outside)
    double sustainLength = 0;           // hold length in ms; 0 for a plain note
    std::vector<engine::Dynamic> extra; // elements after the sustain, kept as read
    // The entry as the file stored it, where the values above do not write it back as it stood
    // (no sustain, a sustain that is not a number): written back as stored while the values are
    // still the ones read from it. Null otherwise.
    engine::Dynamic stored;
    std::uint64_t id = newId();

    // A fresh identity (never 0).
    static std::uint64_t newId();

    // Equal chart contents; the identity and the stored form are not compared.
    bool operator==(const NoteEntry& other) const {
        return strumTime == other.strumTime && lane == other.lane && sustainLength == other.sustainLength &&
            extra == other.extra;
    }
};
