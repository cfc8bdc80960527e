#pragma once
// A colour in linear 0..1 channels with the few mixing helpers the painters use.
#include <cstdint>

namespace assetgen {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // Linear blend toward other by t (0 keeps this colour).
    constexpr Color mix(const Color& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

} // namespace assetgen
