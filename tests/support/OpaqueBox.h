#pragma once
// Where a sprite's opaque pixels land on a camera: the box of its opaque texels mapped through
// the quad the sprite draws (a parallelogram when it is turned), and for a text the boxes of its
// lines' glyph runs. The fit tests measure the art the screens draw with these.
#include "engine/core/Camera.h"
#include "engine/core/Graphic.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testgame {

struct Bounds {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    bool empty() const { return right < left; }
    void add(double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    void add(const Bounds& b) {
        if (b.empty()) return;
        add(b.left, b.top);
        add(b.right, b.bottom);
    }
};

inline std::string describe(const Bounds& b) {
    std::ostringstream text;
    text << "(" << std::lround(b.left) << ", " << std::lround(b.top) << ") - (" << std::lround(b.right) << ", "
         << std::lround(b.bottom) << ")";
    return text.str();
}

// Four corners in camera pixels, in order around the box.
struct Quad {
    std::array<double, 4> x{}, y{};
    Bounds bounds() const {
        Bounds b;
        for (int i = 0; i < 4; ++i) b.add(x[i], y[i]);
        return b;
    }
};

// A rectangle of texels, [x0, x1) x [y0, y1).
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The quad a sprite draws on a camera and its texture's pixels; the texel rectangle its frame
// covers there.
struct DrawnFrame {
    engine::DrawQuad quad;
    const std::vector<std::uint8_t>* pixels = nullptr;
    int width = 0, height = 0;
    TexelBox frame;

    // Where a texel rectangle lands on the camera (texture (u, v) = corner 0 + a * (corner 1 -
    // corner 0) + b * (corner 3 - corner 0), solved for a and b).
    std::optional<Quad> map(const TexelBox& box) const {
        const auto& v = quad.vertices;
        const double au = v[1].u - v[0].u, av = v[1].v - v[0].v, bu = v[3].u - v[0].u, bv = v[3].v - v[0].v;
        const double det = au * bv - bu * av;
        if (std::abs(det) < 1e-12) return std::nullopt;
        Quad out;
        const double us[4] = {double(box.x0) / width, double(box.x1) / width, double(box.x1) / width,
                              double(box.x0) / width};
        const double vs[4] = {double(box.y0) / height, double(box.y0) / height, double(box.y1) / height,
                              double(box.y1) / height};
        for (int i = 0; i < 4; ++i) {
            const double du = us[i] - v[0].u, dv = vs[i] - v[0].v;
            const double a = (du * bv - bu * dv) / det, b = (au * dv - du * av) / det;
            out.x[i] = v[0].x + a * (v[1].x - v[0].x) + b * (v[3].x - v[0].x);
            out.y[i] = v[0].y + a * (v[1].y - v[0].y) + b * (v[3].y - v[0].y);
        }
        return out;
    }
    bool opaque(int x, int y) const { return (*pixels)[(std::size_t(y) * width + x) * 4 + 3] > 24; }
};

inline std::optional<DrawnFrame> drawnFrame(const engine::Sprite& sprite, const engine::Camera& camera) {
    DrawnFrame out;
    if (!sprite.visible || !sprite.exists || !sprite.buildQuad(camera, out.quad) || !out.quad.texture)
        return std::nullopt;
    const engine::Graphic& image = *out.quad.texture;
    out.pixels = &image.pixels();
    out.width = image.width(), out.height = image.height();
    if (out.pixels->size() < std::size_t(out.width) * out.height * 4) return std::nullopt;
    double u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const auto& corner : out.quad.vertices) {
        u0 = std::min<double>(u0, corner.u), u1 = std::max<double>(u1, corner.u);
        v0 = std::min<double>(v0, corner.v), v1 = std::max<double>(v1, corner.v);
    }
    out.frame = {std::max(0, int(u0 * out.width)), std::max(0, int(v0 * out.height)),
                 std::min(out.width, int(std::ceil(u1 * out.width))),
                 std::min(out.height, int(std::ceil(v1 * out.height)))};
    return out;
}

// The opaque texels of a texel rectangle, as their box; none when all are clear.
inline std::optional<TexelBox> opaqueTexels(const DrawnFrame& drawn, const TexelBox& within) {
    TexelBox box{within.x1, within.y1, -1, -1};
    for (int y = within.y0; y < within.y1; ++y)
        for (int x = within.x0; x < within.x1; ++x)
            if (drawn.opaque(x, y)) {
                box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x + 1);
                box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y + 1);
            }
    if (box.x1 < 0) return std::nullopt;
    return box;
}

// Where a sprite's opaque pixels land in its camera's pixels (the quad's corners are affine in
// the texture coordinates, so the opaque texel box maps to a parallelogram).
inline std::optional<Quad> opaqueQuad(const engine::Sprite& sprite, const engine::Camera& camera) {
    const std::optional<DrawnFrame> drawn = drawnFrame(sprite, camera);
    if (!drawn) return std::nullopt;
    const std::optional<TexelBox> box = opaqueTexels(*drawn, drawn->frame);
    return box ? drawn->map(*box) : std::nullopt;
}

inline Bounds visiblePixels(const engine::Sprite& sprite, const engine::Camera& camera) {
    const std::optional<Quad> quad = opaqueQuad(sprite, camera);
    return quad ? quad->bounds() : Bounds{};
}

// The boxes of a sprite's opaque parts: each band of rows with opaque texels (at most
// kSliceRows tall, so a turned picture's boxes follow its outline) split into its runs of opaque
// columns, in camera pixels. For a text these are its lines' glyph runs (glyphs whose outlines
// touch make one run).
inline constexpr int kSliceRows = 24;
inline std::vector<Quad> opaqueRuns(const engine::Sprite& text, const engine::Camera& camera) {
    std::vector<Quad> runs;
    const std::optional<DrawnFrame> drawn = drawnFrame(text, camera);
    if (!drawn) return runs;
    const TexelBox& f = drawn->frame;
    auto rowInk = [&](int y) {
        for (int x = f.x0; x < f.x1; ++x)
            if (drawn->opaque(x, y)) return true;
        return false;
    };
    for (int y = f.y0; y < f.y1;) {
        if (!rowInk(y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < f.y1 && y - top < kSliceRows && rowInk(y)) ++y;
        const TexelBox band{f.x0, top, f.x1, y};
        for (int x = band.x0; x < band.x1;) {
            bool ink = false;
            for (int r = band.y0; r < band.y1 && !ink; ++r) ink = drawn->opaque(x, r);
            if (!ink) {
                ++x;
                continue;
            }
            const int left = x;
            for (; x < band.x1; ++x) {
                bool column = false;
                for (int r = band.y0; r < band.y1 && !column; ++r) column = drawn->opaque(x, r);
                if (!column) break;
            }
            if (const auto box = opaqueTexels(*drawn, {left, band.y0, x, band.y1}))
                if (const auto quad = drawn->map(*box)) runs.push_back(*quad);
        }
    }
    return runs;
}

// True when two convex quads share more than a sliver of area (separating axes, with a margin
// of `slack` pixels allowed).
inline bool overlap(const Quad& a, const Quad& b, double slack = 0.5) {
    for (const Quad* q : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double nx = -(q->y[j] - q->y[i]), ny = q->x[j] - q->x[i];
            const double length = std::hypot(nx, ny);
            if (length < 1e-9) continue;
            double amin = 1e18, amax = -1e18, bmin = 1e18, bmax = -1e18;
            for (int k = 0; k < 4; ++k) {
                const double pa = (a.x[k] * nx + a.y[k] * ny) / length, pb = (b.x[k] * nx + b.y[k] * ny) / length;
                amin = std::min(amin, pa), amax = std::max(amax, pa);
                bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
            }
            if (amax <= bmin + slack || bmax <= amin + slack) return false;
        }
    return true;
}

} // namespace testgame
