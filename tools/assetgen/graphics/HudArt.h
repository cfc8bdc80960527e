#pragma once
// The song screen's pop-ups and bars: ratings, combo and digits, the count-down words, the
// health bar, the tutorial lesson signs, and the hard-edged versions for the pixel stages.
#include <string>

namespace assetgen {

class HudArt {
public:
    static void writeSmooth(const std::string& root);
    static void writePixel(const std::string& root);
    static void writeLessons(const std::string& root);
};

} // namespace assetgen
