/*
 * Copies the framebuffer into memory, turns it top row first, and serves it as single colours or
 * as a PNG file. The PNG is encoded into a string through a small SDL stream and only then handed
 * to the file writer, so a failed encoding never reaches the path. A capture with no area stays 0
 * x 0, for which pixel returns 0 and savePng refuses to write.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Trace.h"
#include "engine/media/Files.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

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
    // Swaps rows from both ends towards the middle; with height 5, rows 0 and 4 then 1 and 3
    // change places and row 2 stays.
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
    // Bytes are stored R, G, B, A: 11 22 33 FF in hex becomes 0xFF112233.
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

namespace {

// PNG bytes collected in memory: the encoder only ever writes forward.
SDL_RWops* memoryWriter(std::string& out) {
    // The stream keeps a pointer to the string, which must outlive it.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Answers only position queries: writes append, so the current position is also the end. Any
    // real move returns -1.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return (whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0 ? size : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the string stays with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

bool Screenshot::savePng(const std::string& path) const {
    if (width <= 0 || height <= 0) {
        ZQ_TRACE("empty screenshot not written: " + path);
        return false;
    }
    // The surface borrows the pixels without copying them, so rgba must stay unchanged until it is
    // freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ZQ_TRACE("screenshot not written: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    std::string png;
    SDL_RWops* out = memoryWriter(png);
    // The final 1 makes the encoder close the stream, so it must not be closed again here.
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        ZQ_TRACE("screenshot not written: " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    // The file writer replaces only a regular file, through a temporary one and a rename.
    if (!Files::writeText(path, png)) {
        ZQ_TRACE("screenshot not written: " + path);
        return false;
    }
    return true;
}

} // namespace engine
