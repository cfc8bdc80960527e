/*
 * Stateless arithmetic on doubles; no function depends on another.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

double Math::roundDecimal(double value, int decimals) {
    double mult = std::pow(10.0, decimals);
    // Halves go up, towards positive infinity: with 0 decimals 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value * mult + 0.5) / mult;
}

double Math::remapToRange(double value, double start1, double stop1, double start2, double stop2) {
    if (stop1 == start1) return start2;
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

// If min exceeds max, min wins.
double Math::bound(double value, double min, double max) { return std::max(min, std::min(max, value)); }

double Math::lerp(double a, double b, double ratio) { return a + (b - a) * ratio; }

bool Math::equal(double a, double b, double diff) { return std::fabs(a - b) <= diff; }

} // namespace engine
