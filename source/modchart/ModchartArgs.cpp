/*
 * Turns script values into C++ ones by testing their kind in a fixed order; whole() is number()
 * passed through cut(), so the text "12.9px" reads as 12.
 */
#include "modchart/ModchartArgs.h"

#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace {

double leadingNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

} // namespace

int ModchartArgs::cut(double value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(value);
    // The range is tested on the cut value before the cast, since converting a double that does
    // not fit an int is undefined. -2147483648.9 cuts to -2147483648 and passes; 2147483648 gives
    // 0.
    if (whole >= 2147483648.0 || whole < -2147483648.0) return 0;
    return static_cast<int>(whole);
}

double ModchartArgs::number(std::size_t i) const {
    const engine::Dynamic value = at(i);
    if (value.isString()) return leadingNumber(value.asString());
    if (value.isBool()) return value.asBool() ? 1 : 0;
    return value.asNumber();
}

int ModchartArgs::whole(std::size_t i) const { return cut(number(i)); }

bool ModchartArgs::flag(std::size_t i) const {
    const engine::Dynamic value = at(i);
    if (value.isBool()) return value.asBool();
    // 0.5 cuts to 0 and so reads as false.
    if (value.isNumber()) return cut(value.asNumber()) != 0;
    return false;
}

std::optional<std::string> ModchartArgs::text(std::size_t i) const {
    const engine::Dynamic value = at(i);
    if (value.isString()) return value.asString();
    if (value.isNumber()) return engine::numberToText(value.asNumber());
    if (value.isBool()) return std::string(value.asBool() ? "true" : "false");
    return std::nullopt;
}
