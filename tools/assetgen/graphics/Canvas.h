#pragma once
// An RGBA drawing surface backed by Cairo, with the shape and fill helpers every painter
// shares. Pixel-art canvases draw without anti-aliasing so edges stay hard at any zoom.
#include "graphics/Color.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height, bool pixelArt = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool pixelArt() const { return pixelArt_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Premultiplied ARGB pixels, row by row (stride = width after flush()).
    const uint32_t* pixels() const;
    int stridePixels() const;
    void flush() const { cairo_surface_flush(surface_); }

    void clear(const Color& c);
    void setColor(const Color& c);
    // Fills the current path with fill, stroking it first with a dark outline of width w
    // (nothing when w <= 0), so outlines sit under the colour like an inked drawing.
    void fillOutlined(const Color& fill, const Color& outline, double w);
    void fill(const Color& c);
    void stroke(const Color& c, double w);
    // Strokes the current path twice, an outline of width outlineW under the colour of width w,
    // so lines and limbs look inked like the filled shapes.
    void strokeOutlined(const Color& c, double w, const Color& outline, double outlineW);

    // Path builders (they start a new sub-path and leave it for fill or stroke).
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void polygon(const double* xy, int points);

    // Vertical gradient fill of a rectangle from top colour to bottom colour.
    void verticalGradient(double x, double y, double w, double h, const Color& top, const Color& bottom);
    // Radial glow: colour at the centre fading to transparent at radius.
    void glow(double cx, double cy, double radius, const Color& c);
    // Tints every painted pixel toward c by c.a, keeping transparency (miss and shadow tints).
    void tint(const Color& c);

    // Encodes the surface as PNG bytes (deterministic: no time stamp chunks).
    std::string png() const;
    // Writes png() to path; throws when the file cannot be written.
    void writePng(const std::string& path) const;

private:
    // Paints c over the whole surface with the given compositing operator.
    void paintAll(cairo_operator_t op, const Color& c);

    int width_, height_;
    bool pixelArt_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assetgen
