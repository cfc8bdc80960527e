#pragma once
// The chart editor's arithmetic of time and grid: where a section starts, the tempo a section
// is drawn at, the step of an instrumental time, and the two-way mapping between a time inside
// the shown section and a height on its grid (sixteen steps over the grid's whole height,
// whatever the section's length). Pure functions of the chart and the song clock's values, so
// the screen and the tests share them.
#include "frame/BpmChange.h"
#include "play/SongData.h"

#include <vector>

class ChartTiming {
public:
    // A section's length in steps as the grid draws and maps it: below 1 (or missing) counts as 16.
    static int drawnLength(const SectionData& section);
    // Start in ms of section `index`: 4 beats per section, at the tempo the sections before it
    // set (a section's own change already applies to it). A tempo that is not above 0 is skipped.
    static double sectionStartTime(const SongData& song, int index);
    // The tempo section `index` is drawn at: its own change when above 0, else the last change
    // of the sections before it, else the song's.
    static double sectionTempo(const SongData& song, int index);
    // The step of an instrumental time: counted from the last tempo change strictly before it.
    static int recalculateSteps(double time, const std::vector<BpmChange>& changes, double stepCrochet);
    // Time from the section start (ms) to grid height, and back.
    static double yFromStrum(double time, double gridY, double gridHeight, double stepCrochet);
    static double strumFromY(double y, double gridY, double gridHeight, double stepCrochet);
    // The floating-point remainder that keeps the dividend's sign; 0 when the divisor is 0.
    static double wrap(double value, double span);
};
