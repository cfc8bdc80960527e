/*
 * Lowercases a copy of the name and compares it with the known alignments, so "CENTER" gives
 * Center, while an unknown name leaves a trace.
 */
#include "engine/render/TextFormat.h"

#include "engine/core/Trace.h"

#include <algorithm>
#include <cctype>

namespace engine {

TextAlign textAlignFromName(const std::string& name) {
    std::string lower(name);
    // std::tolower needs a non-negative value, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "left") return TextAlign::Left;
    if (lower == "center") return TextAlign::Center;
    if (lower == "right") return TextAlign::Right;
    if (lower == "justify") return TextAlign::Left;
    ZQ_TRACE("unknown text alignment \"" + name + "\", left used");
    return TextAlign::Left;
}

} // namespace engine
