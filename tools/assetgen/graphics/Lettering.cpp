/*
 * Lays text out as cairo paths and paints them in layers: shadow, outline, then fill. Measuring
 * and drawing share one font setup, so a size measured first matches what is drawn with the same
 * style. Both restore the cairo state, leaving the caller's font and source untouched.
 */
#include "graphics/Lettering.h"

namespace assetgen {

namespace {
void selectFace(cairo_t* g, const Lettering::Style& s) {
    cairo_select_font_face(g, s.face, s.italic ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(g, s.size);
}
} // namespace

void Lettering::measure(Canvas& c, const std::string& text, const Style& s, double& width, double& height) {
    cairo_t* g = c.cr();
    cairo_save(g);
    selectFace(g, s);
    cairo_text_extents_t e;
    cairo_text_extents(g, text.c_str(), &e);
    cairo_restore(g);
    // The stroke straddles the glyph edge, so an outline of 11 adds 5.5 on each side.
    width = e.width + s.outlineWidth + s.shadow;
    height = e.height + s.outlineWidth + s.shadow;
}

void Lettering::draw(Canvas& c, const std::string& text, double cx, double cy, const Style& s) {
    cairo_t* g = c.cr();
    cairo_save(g);
    selectFace(g, s);
    cairo_text_extents_t e;
    cairo_text_extents(g, text.c_str(), &e);
    // Bearings lead from the text origin to the ink's corner: with cx 50, width 100 and x_bearing
    // 4, x is -4 and the ink spans 0 to 100.
    const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    if (s.shadow > 0) {
        cairo_move_to(g, x + s.shadow, y + s.shadow);
        cairo_text_path(g, text.c_str());
        c.setColor(s.outline.withAlpha(0.6));
        cairo_set_line_width(g, s.outlineWidth);
        cairo_stroke_preserve(g);
        cairo_fill(g);
    }
    cairo_move_to(g, x, y);
    cairo_text_path(g, text.c_str());
    if (s.outlineWidth > 0) {
        c.setColor(s.outline);
        cairo_set_line_width(g, s.outlineWidth);
        // Keeps the path for the fill, which then covers the stroke's inner half.
        cairo_stroke_preserve(g);
    }
    if (s.fillBottom.a > 0) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy + e.height / 2);
        cairo_pattern_add_color_stop_rgba(p, 0, s.fill.r, s.fill.g, s.fill.b, s.fill.a);
        cairo_pattern_add_color_stop_rgba(p, 1, s.fillBottom.r, s.fillBottom.g, s.fillBottom.b, s.fillBottom.a);
        cairo_set_source(g, p);
        cairo_fill(g);
        // The context holds its own reference until the source changes.
        cairo_pattern_destroy(p);
    } else {
        c.setColor(s.fill);
        cairo_fill(g);
    }
    cairo_restore(g);
}

} // namespace assetgen
