#pragma once
// Turns a song's score into its chart files: one section per bar with the bar's owner and
// tempo, and the sung notes thinned out by difficulty (easy keeps the beats and long notes,
// normal the eighths, hard every note). The notes are the ones the vocals sing.
#include <string>

namespace assetgen {

struct Composition;

class ChartWriter {
public:
    // The chart text (root member "song") of the score at a difficulty (0 easy, 1 normal, 2 hard).
    static std::string chartText(const Composition& score, int difficulty);
    // Scroll speed of the chart at a difficulty.
    static double scrollSpeed(const Composition& score, int difficulty);
};

} // namespace assetgen
