#pragma once
// Reads the finished frame back from the GL framebuffer, as pixels or into a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom, straight RGBA8

    // The pixels of the current draw framebuffer (width x height from the origin).
    static Screenshot capture(int width, int height);

    // The ARGB colour at a pixel (origin top left); 0 outside.
    std::uint32_t pixel(int x, int y) const;

    // Writes the image as PNG, through a temporary file renamed into place; false with a
    // trace line when it cannot be written.
    bool savePng(const std::string& path) const;
};

} // namespace engine
