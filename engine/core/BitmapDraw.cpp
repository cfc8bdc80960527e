/*
 * Makes images from a PNG on disk or by resampling another image. readPng checks the signature and
 * size from the first 24 bytes before it lets Graphic decode the file, and reports a refusal
 * through a null result and `why`. drawScaled walks the output pixels, maps each back into the
 * source and takes the nearest texel or a blend of four.
 */
#include "engine/core/BitmapDraw.h"

#include "engine/core/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// an int. Bytes 0, 0, 5, 0 give 1280.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

std::shared_ptr<Graphic> BitmapDraw::readPng(const std::string& path, int maxSide, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "missing";
        return nullptr;
    }
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG starts with 8 signature bytes, then the IHDR chunk's length and type, 4 bytes each,
    // which puts the width at byte 16 and the height at byte 20. A shorter file fails here, before
    // those bytes are used.
    if (file.gcount() < 24 || !std::equal(signature.begin(), signature.end(), header.begin())) {
        why = "not a PNG";
        return nullptr;
    }
    const std::uint32_t width = bigEndian(&header[16]), height = bigEndian(&header[20]);
    if (width == 0 || height == 0 || width > std::uint32_t(maxSide) || height > std::uint32_t(maxSide)) {
        why = std::to_string(width) + " x " + std::to_string(height) + " is above " + std::to_string(maxSide) + " x " +
            std::to_string(maxSide);
        return nullptr;
    }
    auto graphic = Graphic::fromFile(path);
    if (!graphic || graphic->empty()) {
        why = "unreadable";
        return nullptr;
    }
    return graphic;
}

std::shared_ptr<Graphic> BitmapDraw::drawScaled(const Graphic& source, double scale, int width, int height,
                                                bool smoothing) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<std::uint8_t> out(std::size_t(width) * std::size_t(height) * 4, 0);
    const int sw = source.width(), sh = source.height();
    const auto& in = source.pixels();
    // Written as !(scale > 0) so that NaN is caught too; the result is then a blank image of the
    // requested size, not null.
    if (sw <= 0 || sh <= 0 || !(scale > 0) || !std::isfinite(scale))
        return Graphic::fromPixels(width, height, std::move(out));
    auto texel = [&](int x, int y, int c) -> double {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return in[(std::size_t(y) * sw + x) * 4 + c];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Maps pixel centres, not corners, so the image does not shift by part of a pixel. At
            // scale 2, x = 0, 1, 2 give sx = -0.25, 0.25, 0.75.
            const double sx = (x + 0.5) / scale - 0.5, sy = (y + 0.5) / scale - 0.5;
            std::uint8_t* p = &out[(std::size_t(y) * width + x) * 4];
            // Texel 0 reaches from -0.5 and the last one to sw - 0.5; output pixels beyond that
            // stay transparent.
            if (sx < -0.5 || sy < -0.5 || sx > sw - 0.5 || sy > sh - 0.5) continue;
            if (!smoothing) {
                // The clamp matters at sx = sw - 0.5 exactly, where the floor gives sw, one past
                // the last texel.
                const int nx = std::clamp(int(std::floor(sx + 0.5)), 0, sw - 1);
                const int ny = std::clamp(int(std::floor(sy + 0.5)), 0, sh - 1);
                for (int c = 0; c < 4; ++c) p[c] = std::uint8_t(texel(nx, ny, c));
                continue;
            }
            // Clamping repeats the border texels, so the outer half texel does not fade into
            // transparency.
            const double cx = std::clamp(sx, 0.0, double(sw - 1)), cy = std::clamp(sy, 0.0, double(sh - 1));
            const int x0 = int(std::floor(cx)), y0 = int(std::floor(cy));
            const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
            const double fx = cx - x0, fy = cy - y0;
            // Colour weighted by alpha, so transparent texels do not darken the edges.
            double acc[4] = {0, 0, 0, 0};
            const std::array<std::array<double, 3>, 4> taps{{{double(x0), double(y0), (1 - fx) * (1 - fy)},
                                                             {double(x1), double(y0), fx * (1 - fy)},
                                                             {double(x0), double(y1), (1 - fx) * fy},
                                                             {double(x1), double(y1), fx * fy}}};
            for (const auto& [tx, ty, weight] : taps) {
                const double a = texel(int(tx), int(ty), 3) * weight;
                for (int c = 0; c < 3; ++c) acc[c] += texel(int(tx), int(ty), c) * a;
                acc[3] += a;
            }
            // Nothing visible here: the pixel stays zero and the division below is avoided.
            if (acc[3] <= 0) continue;
            // Undoes the alpha weighting. Opaque red halfway to a transparent texel sums to alpha
            // 127.5 and red 255 * 127.5, giving red 255 with alpha 128.
            for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::clamp(std::lround(acc[c] / acc[3]), 0L, 255L));
            p[3] = std::uint8_t(std::clamp(std::lround(acc[3]), 0L, 255L));
        }
    }
    return Graphic::fromPixels(width, height, std::move(out));
}

} // namespace engine
