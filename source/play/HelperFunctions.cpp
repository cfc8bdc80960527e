/*
 * Rounds numbers through a wrapped 32-bit count and lower-cases ASCII text.
 */
#include "play/HelperFunctions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace {

// The low 32 bits of an integral double, read as a signed 32-bit integer.
std::int32_t wrapToInt32(double integral) {
    constexpr double range = 4294967296.0;   // 2^32
    double low = std::fmod(integral, range); // exact for doubles
    // fmod keeps the sign of its input, so a negative remainder is lifted into 0 to 2^32 before
    // the upper half is mapped to negative numbers: 3000000000 becomes -1294967296.
    if (low < 0) low += range;
    if (low >= range / 2) low -= range;
    return static_cast<std::int32_t>(low);
}

} // namespace

double HelperFunctions::truncateFloat(double x, int n) {
    const double f = std::pow(10.0, n);
    // Halves go up for negatives too: -1.25 at one decimal gives floor(-12) and so -1.2.
    const double k = std::floor(x * f + 0.5);
    if (!std::isfinite(k)) return 0;
    return wrapToInt32(k) / f;
}

std::string HelperFunctions::toLowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return text;
}
