#pragma once
// Small numeric helpers the game leans on: decimal rounding, range remapping, bounding, lerp,
// and the tolerance used wherever accumulated frame times are compared with a period.
namespace engine {

class Math {
public:
    // Accumulated sums of 1/120 drift by a few ulps; comparisons of time against a period use this.
    static constexpr double TIME_EPSILON = 1e-9;

    // floor(value * 10^decimals + 0.5) / 10^decimals.
    static double roundDecimal(double value, int decimals);
    // Maps value from [start1, stop1] onto [start2, stop2]; a zero-width source gives start2.
    static double remapToRange(double value, double start1, double stop1, double start2, double stop2);
    // value limited to [min, max].
    static double bound(double value, double min, double max);
    // a + (b - a) * ratio.
    static double lerp(double a, double b, double ratio);
    // True when |a - b| <= diff.
    static bool equal(double a, double b, double diff = 1e-7);
};

} // namespace engine
