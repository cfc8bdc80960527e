#pragma once
// Lays out and rasterises a text with its format into straight-alpha RGBA pixels: lines
// split at "\n", wrapped at word boundaries inside a fixed field width, aligned, with the
// border stamped under the glyphs. Field gutter of 2 pixels on each side.
#include "engine/render/TextFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphic;

struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, rows top to bottom
};

class TextRasterizer {
public:
    static constexpr int kGutter = 2;

    // Rasterises `text`. The image is at least 1 x 1 pixel, so an empty text still has a
    // size; its height is the line height of the font times the line count plus the gutters.
    static TextImage rasterize(const std::string& text, const TextFormat& format);
    // Rasterises `text` into `image`: made on first use, its pixels replaced after that.
    // True when the image is new or changed size.
    static bool rasterizeInto(std::shared_ptr<Graphic>& image, const std::string& text, const TextFormat& format);

    // The lines `text` is laid out in (after "\n" splits and wrapping).
    static std::vector<std::string> layoutLines(const std::string& text, const TextFormat& format);
};

} // namespace engine
