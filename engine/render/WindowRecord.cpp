/*
 * Turns text into window and context attributes. applyCommandLine() splits each override into name
 * and value, setAttribute() picks the field by name, and the small parsers check the value by the
 * field's type. They write their output after the whole text has been accepted, so a rejected
 * value leaves the field as it was. setContextAttribute() does the same for the nested record but
 * is not reached from applyCommandLine().
 */
#include "engine/render/WindowRecord.h"

#include "engine/core/Trace.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

// Matches are exact and lower-case: "True" or "yes" is refused.
bool parseBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// The whole text as one number (an int, or a finite double); out is kept when it is not.
template <class T>
bool parseValue(std::string_view text, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12px" stops before the end and is refused, as are a leading space or plus sign and a number
    // outside T's range.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as doubles, so they have to be refused here.
        if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
}

// Plain functions, since the parseValue template cannot be passed to parseOptional() without
// naming its type.
bool parseInt(std::string_view text, int& out) { return parseValue(text, out); }
bool parseNumber(std::string_view text, double& out) { return parseValue(text, out); }

template <class T, class Parse>
bool parseOptional(std::string_view text, std::optional<T>& out, Parse parse) {
    // "null" is a valid value that clears the field, unlike a failed parse, which keeps it.
    if (text == "null") {
        out.reset();
        return true;
    }
    T value{};
    if (!parse(text, value)) return false;
    out = value;
    return true;
}

bool parseSize(std::string_view text, int& out) {
    int value = 0;
    if (!parseInt(text, value) || value <= 0) return false;
    out = value;
    return true;
}

} // namespace

bool WindowRecord::setAttribute(std::string_view name, std::string_view value) {
    if (name == "allowHighDPI") return parseBool(value, allowHighDPI);
    if (name == "alwaysOnTop") return parseBool(value, alwaysOnTop);
    if (name == "borderless") return parseBool(value, borderless);
    if (name == "fullscreen") return parseBool(value, fullscreen);
    if (name == "hidden") return parseBool(value, hidden);
    if (name == "maximized") return parseBool(value, maximized);
    if (name == "minimized") return parseBool(value, minimized);
    if (name == "resizable") return parseBool(value, resizable);
    if (name == "width") return parseSize(value, width);
    if (name == "height") return parseSize(value, height);
    if (name == "x") return parseOptional(value, x, parseInt);
    if (name == "y") return parseOptional(value, y, parseInt);
    if (name == "frameRate") {
        // Parsed into a local first, so that a rate of 0 or below is refused without touching
        // frameRate; "null" unsets it.
        std::optional<double> rate;
        if (!parseOptional(value, rate, parseNumber) || (rate && *rate <= 0)) return false;
        frameRate = rate;
        return true;
    }
    // Any text is accepted as a title, the empty one included.
    if (name == "title") {
        title = std::string(value);
        return true;
    }
    return false;
}

bool WindowRecord::setContextAttribute(std::string_view name, std::string_view value) {
    ContextRecord& c = context;
    if (name == "antialiasing") {
        int samples = 0;
        if (!parseInt(value, samples) || samples < 0) return false;
        c.antialiasing = samples;
        return true;
    }
    if (name == "background") {
        int rgb = 0;
        // The text is read as decimal: red is "16711680", while "0xFF0000" stops at the x and is
        // refused.
        if (!parseInt(value, rgb) || rgb < 0 || rgb > 0xFFFFFF) return false;
        c.background = static_cast<unsigned>(rgb);
        return true;
    }
    if (name == "colorDepth") {
        int bits = 0;
        if (!parseInt(value, bits) || (bits != 16 && bits != 24 && bits != 32)) return false;
        c.colorDepth = bits;
        return true;
    }
    if (name == "depth") return parseBool(value, c.depth);
    if (name == "hardware") return parseBool(value, c.hardware);
    if (name == "stencil") return parseBool(value, c.stencil);
    if (name == "vsync") return parseBool(value, c.vsync);
    if (name == "type") {
        if (value == "null")
            c.type.reset();
        else
            c.type = std::string(value);
        return true;
    }
    return false;
}

void WindowRecord::applyCommandLine(const std::vector<std::string>& arguments) {
    constexpr std::string_view prefix = "--window-";
    for (const std::string& argument : arguments) {
        std::string_view text = argument;
        if (text.substr(0, prefix.size()) != prefix) continue;
        text.remove_prefix(prefix.size());
        // The first '=' splits, so "--window-title=a=b" sets the title to "a=b". Of two accepted
        // overrides of one attribute, the later wins.
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) {
            ZQ_TRACE("window override without a value ignored: " + argument);
            continue;
        }
        if (!setAttribute(text.substr(0, equals), text.substr(equals + 1)))
            ZQ_TRACE("window override ignored (no such attribute or bad value): " + argument);
    }
}

} // namespace engine
