/*
 * Turns a double into text by peeling off NaN, infinities and zero, then choosing exponent or
 * trimmed fixed notation by magnitude.
 */
#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buf[64];
    double mag = std::fabs(value);
    if (mag >= 1e21 || mag < 1e-7) {
        std::snprintf(buf, sizeof buf, "%.15g", value);
        return buf;
    }
    // Fixed notation with 15 significant digits, then trim the trailing zeros.
    int intDigits = mag >= 1 ? static_cast<int>(std::floor(std::log10(mag))) + 1 : 0;
    int decimals = 15 - intDigits;
    // Leading zeros are not significant: 0.05 gets 15 + 2 - 1 = 16 decimals.
    if (mag < 1) decimals = 15 + static_cast<int>(-std::floor(std::log10(mag))) - 1;
    if (decimals < 0) decimals = 0;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text(buf);
    // With 0 decimals there is no point, and trimming would turn 1000000000000000 into 1.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

} // namespace engine
