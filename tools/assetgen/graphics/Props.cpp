/*
 * Draws small props straight onto a caller's canvas at a given place and scale, keeping no state
 * between calls. Shapes are layered back to front, and motion comes entirely from the pulse or
 * frame passed in, so equal arguments give equal pictures.
 */
#include "graphics/Props.h"

#include <cmath>

namespace assetgen {

double Props::drawSpeaker(Canvas& c, double x, double y, double s, double pulse) {
    const double w = 330 * s, h = speakerHeight() * s;
    const Color line = Color::hex(0x1B1530);
    // A scaled line could vanish on a pixel canvas, so there it is fixed at 1.
    const double lw = c.pixelArt() ? 1 : 5 * s;
    c.roundRect(x - w / 2, y - h, w, h, 18 * s);
    c.fillOutlined(Color::hex(0x3A3548), line, lw * 2);
    c.roundRect(x - w / 2 + 10 * s, y - h + 10 * s, w - 20 * s, 22 * s, 8 * s);
    c.fill(Color::hex(0x514A66));
    for (int i = 0; i < 2; ++i) {
        const double cx = x + (i ? 75 : -75) * s, cy = y - h * 0.45;
        // The radius goes from 56 to 62 units with the pulse. The cones' centres are 150 apart, so
        // they never touch.
        const double r = (56 + 6 * pulse) * s;
        c.ellipse(cx, cy, r, r);
        c.fillOutlined(Color::hex(0x25212F), line, lw * 1.5);
        c.ellipse(cx, cy, r * 0.62, r * 0.62);
        c.fill(Color::hex(0x6A6283));
        c.ellipse(cx, cy, r * 0.25, r * 0.25);
        c.fill(Color::hex(0xC9C2E0));
    }
    // Callers subtract this from y to stand a singer on top.
    return h;
}

void Props::drawMoney(Canvas& c, double x, double y, double s, int frame) {
    for (int i = 0; i < 4; ++i) {
        // One angle sets both the note's place and its tilt; 1.7 radians between notes spreads
        // them out, and each frame also lifts them 6 units.
        const double a = i * 1.7 + frame * 0.5;
        const double bx = x + std::cos(a) * (120 + 20 * i) * s, by = y + std::sin(a * 1.3) * 90 * s - frame * 6 * s;
        // Each note is drawn about the origin in its own turned frame; without the restore the
        // moves would pile up from note to note.
        cairo_save(c.cr());
        cairo_translate(c.cr(), bx, by);
        cairo_rotate(c.cr(), a);
        c.roundRect(-34 * s, -17 * s, 68 * s, 34 * s, 4 * s);
        c.fillOutlined(Color::hex(0x7CCB6A), Color::hex(0x1F4A1C), 5 * s);
        c.ellipse(0, 0, 10 * s, 10 * s);
        c.fill(Color::hex(0x3F8A35));
        cairo_restore(c.cr());
    }
}

void Props::drawStar(Canvas& c, double x, double y, double r, const Color& fill, const Color& line) {
    double pts[20];
    for (int j = 0; j < 10; ++j) {
        // Ten corners 36 degrees apart alternate between the full radius and 45% of it. Corner 0
        // lies at (x, y - r), so a tip points straight up.
        const double a = j * M_PI / 5, rr = (j % 2) ? r * 0.45 : r;
        pts[2 * j] = x + std::sin(a) * rr;
        pts[2 * j + 1] = y - std::cos(a) * rr;
    }
    c.polygon(pts, 10);
    c.fillOutlined(fill, line, r * 0.15);
}

void Props::drawNote(Canvas& c, double x, double y, double size, const Color& fill) {
    c.ellipse(x, y, size * 0.32, size * 0.24);
    c.fill(fill);
    // The stem's right edge meets the head's at 0.32 of the size, and the flag starts from the
    // middle of the stem's top.
    c.rect(x + size * 0.22, y - size, size * 0.1, size);
    c.fill(fill);
    cairo_move_to(c.cr(), x + size * 0.27, y - size);
    cairo_curve_to(c.cr(), x + size * 0.6, y - size * 0.8, x + size * 0.7, y - size * 0.5, x + size * 0.55,
                   y - size * 0.3);
    c.stroke(fill, size * 0.1);
}

} // namespace assetgen
