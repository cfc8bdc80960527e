#pragma once
// One note of a chart section as the chart file stores it: the array
// [strum time ms, chart lane 0-7, sustain ms]. Lanes 0-3 are left, down, up, right on the side
// the section's mustHitSection names, 4-7 the same lanes on the other side.

struct NoteEntry {
    double strumTime = 0;     // ms from the start of the song
    double lane = 0;          // chart lane as written (0-7; the reader skips entries outside)
    double sustainLength = 0; // hold length in ms; 0 for a plain note

    bool operator==(const NoteEntry&) const = default;
};
