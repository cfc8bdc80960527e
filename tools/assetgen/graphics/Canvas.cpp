/*
 * Wraps a Cairo image surface and its drawing context in one owning object. Path builders add
 * shapes to the context's current path, and the fill and stroke helpers paint that path and use it
 * up, so a shape is built first and coloured second. Whole-surface operations go through paintAll,
 * which leaves the drawing state as it was. Results leave as raw pixels or as PNG bytes, after a
 * flush that completes pending drawing.
 */
#include "graphics/Canvas.h"

#include "common/FileOut.h"

#include <cmath>

namespace assetgen {

// Sizes below 1 are raised to 1. The members initialise in declaration order, which matters here:
// the surface needs the corrected size and the context needs the surface.
Canvas::Canvas(int width, int height, bool pixelArt)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), pixelArt_(pixelArt),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, pixelArt ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

const uint32_t* Canvas::pixels() const {
    cairo_surface_flush(surface_);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

// Cairo gives the stride in bytes; an ARGB32 pixel takes four, so the result can index a uint32_t
// pointer.
int Canvas::stridePixels() const { return cairo_image_surface_get_stride(surface_) / 4; }

// The save and restore pair keeps the operator and colour from leaking into later drawing.
void Canvas::paintAll(cairo_operator_t op, const Color& c) {
    cairo_save(cr_);
    cairo_set_operator(cr_, op);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::clear(const Color& c) { paintAll(CAIRO_OPERATOR_SOURCE, c); }

void Canvas::setColor(const Color& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

// The stroke is centred on the path and the fill then covers its inner half, so with an opaque
// fill a width of 8 shows as 4 outside the shape. The preserve variant keeps the path alive for
// the fill.
void Canvas::fillOutlined(const Color& fillColor, const Color& outline, double w) {
    if (w > 0) {
        setColor(outline);
        cairo_set_line_width(cr_, w);
        cairo_stroke_preserve(cr_);
    }
    setColor(fillColor);
    cairo_fill(cr_);
}

void Canvas::fill(const Color& c) {
    setColor(c);
    cairo_fill(cr_);
}

void Canvas::stroke(const Color& c, double w) {
    setColor(c);
    cairo_set_line_width(cr_, w);
    cairo_stroke(cr_);
}

// The visible rim on each side is (outlineW - w) / 2: widths 14 and 10 leave 2.
void Canvas::strokeOutlined(const Color& c, double w, const Color& outline, double outlineW) {
    setColor(outline);
    cairo_set_line_width(cr_, outlineW);
    cairo_stroke_preserve(cr_);
    stroke(c, w);
}

void Canvas::rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Canvas::roundRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the corner arcs cannot overlap: a 40x10 box
    // asked for radius 8 gets 5.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale would make the matrix non-invertible and put the context into a lasting error
    // state, so flat ellipses are skipped.
    if (rx <= 0 || ry <= 0) return;
    cairo_new_sub_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Undoing the scale before any stroke keeps the pen round; the path points have already been
    // transformed.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::polygon(const double* xy, int points) {
    if (points < 2) return;
    cairo_move_to(cr_, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr_, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr_);
}

void Canvas::verticalGradient(double x, double y, double w, double h, const Color& top, const Color& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this gives up just the local one. The
    // gradient remains the current source until another colour is set.
    cairo_pattern_destroy(p);
}

void Canvas::glow(double cx, double cy, double radius, const Color& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    // An arc joins on to an existing current point with a line, so call this with no path pending.
    cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// ATOP leaves the destination's alpha as it is, so transparent pixels stay transparent.
void Canvas::tint(const Color& c) { paintAll(CAIRO_OPERATOR_ATOP, c); }

// Cairo delivers the PNG in several chunks; each is appended to the string passed as closure.
static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Canvas::png() const {
    std::string bytes;
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes);
    return bytes;
}

void Canvas::writePng(const std::string& path) const { FileOut::write(path, png()); }

} // namespace assetgen
