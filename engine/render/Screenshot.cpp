#include "engine/render/Screenshot.h"

#include "engine/core/Trace.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

namespace engine {

Screenshot Screenshot::capture(int width, int height) {
    Screenshot shot;
    if (width <= 0 || height <= 0) return shot;
    shot.width = width;
    shot.height = height;
    shot.rgba.resize(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    // GL rows run bottom to top.
    const size_t row = size_t(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = &shot.rgba[y * row];
        std::uint8_t* b = &shot.rgba[(height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return shot;
}

std::uint32_t Screenshot::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

bool Screenshot::savePng(const std::string& path) const {
    if (width <= 0 || height <= 0) {
        ZQ_TRACE("empty screenshot not written: " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ZQ_TRACE("screenshot not written: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ZQ_TRACE("screenshot not written: " + path + " (" + SDL_GetError() + ")");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace engine
