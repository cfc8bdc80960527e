#pragma once
// Everything that decides how a text looks once rasterised: font, size, colour, field
// width, alignment and border. Two equal formats with equal text give the same pixels.
#include "engine/core/Color.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class BorderStyle { None, Shadow, Outline, OutlineFast };

// "left", "center", "right" (any case); "justify" lays out as left; anything else is left,
// with a trace.
TextAlign textAlignFromName(const std::string& name);

struct TextFormat {
    std::string font; // family name or file path; empty = the default font
    int size = 8;     // pixel size
    ColorValue color = Color::WHITE;
    double fieldWidth = 0; // 0 or less (or not finite): as wide as the longest line
    bool wordWrap = true;  // wrap at word boundaries within a fixed field width
    TextAlign alignment = TextAlign::Left;
    BorderStyle borderStyle = BorderStyle::None;
    ColorValue borderColor = Color::TRANSPARENT;
    double borderSize = 1;
    double borderQuality = 1; // passes per border pixel

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
