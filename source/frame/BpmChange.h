#pragma once
// One tempo change of the current chart: where (in steps and in song time) a new tempo begins.
// The song clock keeps a list of these, built from the chart's sections.

struct BpmChange {
    int stepTime = 0;    // steps from the start of the chart to the section with the new tempo
    double songTime = 0; // song time in ms at which the new tempo begins
    double bpm = 0;      // the new tempo
};
