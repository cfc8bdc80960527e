/*
 * Builds, parses and mixes packed ARGB values. fromRGB() clamps each channel before packing, and
 * the float and interpolation paths end in it, so no channel can spill into its neighbour. Parsing
 * assembles the value digit by digit instead.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int clampByte(int v) { return std::clamp(v, 0, 255); }
// Rounds to nearest, so 0.5 becomes 127.5 and then 128; clamping follows.
int floatToByte(double v) { return clampByte(static_cast<int>(std::lround(v * 255.0))); }
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

ColorValue Color::fromRGB(int r, int g, int b, int a) {
    return (static_cast<ColorValue>(clampByte(a)) << 24) | (static_cast<ColorValue>(clampByte(r)) << 16) |
        (static_cast<ColorValue>(clampByte(g)) << 8) | static_cast<ColorValue>(clampByte(b));
}

ColorValue Color::fromRGBFloat(double r, double g, double b, double a) {
    return fromRGB(floatToByte(r), floatToByte(g), floatToByte(b), floatToByte(a));
}

ColorValue Color::withAlpha(ColorValue c, int a) {
    return (c & 0x00FFFFFF) | (static_cast<ColorValue>(clampByte(a)) << 24);
}

ColorValue Color::fromString(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    } else {
        // Zero is also what a valid "#00000000" gives, so callers cannot tell that text from a
        // failure.
        return 0;
    }
    if (text.size() != 6 && text.size() != 8) return 0;
    // Each digit shifts the earlier ones up four bits: "#ff8000" gives 0xFF8000, and six digits
    // then gain the opaque alpha, 0xFFFF8000.
    ColorValue value = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) return 0;
        value = (value << 4) | static_cast<ColorValue>(d);
    }
    if (text.size() == 6) value |= 0xFF000000;
    return value;
}

ColorValue Color::interpolate(ColorValue a, ColorValue b, double t) {
    auto mix = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    return fromRGB(mix(red(a), red(b)), mix(green(a), green(b)), mix(blue(a), blue(b)), mix(alpha(a), alpha(b)));
}

} // namespace engine
