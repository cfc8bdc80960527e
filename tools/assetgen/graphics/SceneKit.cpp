/*
 * Paints the building blocks of scenery, from skies, hills and city blocks to curtains, light
 * beams, onlookers and trees. Each painter lays its shapes directly over what the canvas already
 * holds, so the caller must work from the background forward. Those with random detail draw it
 * from a generator or seeds the caller supplies, which makes the number and order of draws part of
 * the picture: an extra draw changes everything after it. The rest depend on their arguments and
 * the canvas alone.
 */
#include "graphics/SceneKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
const Color kInk = Color::hex(0x1B1530);
}

void SceneKit::sky(Canvas& c, const Color& top, const Color& bottom) {
    c.verticalGradient(0, 0, c.width(), c.height(), top, bottom);
}

void SceneKit::stars(Canvas& c, Rng& rng, int count, double maxY, double size) {
    for (int i = 0; i < count; ++i) {
        // Each star takes four numbers in a fixed order: x, y, size and then opacity.
        const double x = rng.range(0, c.width()), y = rng.range(0, maxY), s = rng.range(0.4, 1.0) * size;
        c.ellipse(x, y, s, s);
        c.fill(Color::hex(0xFFF8E0, rng.range(0.4, 1.0)));
    }
}

void SceneKit::moon(Canvas& c, double x, double y, double r, const Color& col) {
    // The glow goes first so that the disc covers its centre; the two craters lie wholly inside
    // the disc.
    c.glow(x, y, r * 2.6, col.withAlpha(0.35));
    c.ellipse(x, y, r, r);
    c.fill(col);
    c.ellipse(x + r * 0.3, y - r * 0.2, r * 0.22, r * 0.22);
    c.fill(col.darker(0.08));
    c.ellipse(x - r * 0.35, y + r * 0.3, r * 0.15, r * 0.15);
    c.fill(col.darker(0.08));
}

void SceneKit::hills(Canvas& c, Rng& rng, double baseY, double amp, double bumps, const Color& col) {
    cairo_t* g = c.cr();
    const double phase = rng.range(0, 6.28), phase2 = rng.range(0, 6.28);
    cairo_move_to(g, 0, c.height());
    for (int x = 0; x <= c.width(); x += 8) {
        const double t = double(x) / c.width();
        // The weights add up to 1, so the ridge stays within amp of baseY: 400 with amp 50 keeps
        // it between 350 and 450. The second wave is 2.5 times as fast, which breaks up the
        // regular rhythm.
        const double y =
            baseY - amp * (0.6 * std::sin(t * bumps * 6.28 + phase) + 0.4 * std::sin(t * bumps * 15.7 + phase2));
        cairo_line_to(g, x, y);
    }
    cairo_line_to(g, c.width(), c.height());
    cairo_close_path(g);
    c.fill(col);
}

void SceneKit::skyline(Canvas& c, uint32_t seed, double groundY, double minH, double maxH, double minW, double maxW,
                       const Color& body, const Color& window, double litChance, uint32_t lightSeed, bool lightsOnly) {
    // Buildings and lights have separate generators, so one seed with several light seeds gives
    // the same city with different windows lit. A lights-only picture therefore lines up with the
    // city drawn from the same seed and sizes.
    Rng rng(seed), lights(lightSeed);
    // Starting less than one minimum width left of the edge lets the first building reach into
    // view. minW must be above zero, or x might never advance.
    double x = -rng.range(0, minW);
    while (x < c.width()) {
        const double w = rng.range(minW, maxW), h = rng.range(minH, maxH);
        // The tone and the cap are drawn from the generator even when only lights are painted;
        // skipping them would shift every later building.
        const Color tone = body.mix(Color::hex(0x000000), rng.range(0, 0.25));
        const bool cap = rng.next() < 0.3;
        if (!lightsOnly) {
            c.rect(x, groundY - h, w, h + c.height());
            c.fill(tone);
            if (cap) {
                c.rect(x + w * 0.3, groundY - h - h * 0.08, w * 0.4, h * 0.08 + 1);
                c.fill(tone);
            }
        }
        // A building 100 wide gets windows 9 by 13.5, spaced 18 across and 27 down, which makes
        // five columns.
        const double ww = std::max(4.0, w * 0.09), wh = std::max(6.0, ww * 1.5);
        for (double wy = groundY - h + wh; wy < groundY - wh; wy += wh * 2)
            for (double wx = x + ww; wx < x + w - ww * 1.5; wx += ww * 2)
                if (lights.next() < litChance) {
                    c.rect(wx, wy, ww, wh);
                    // A lit window uses a second number for its opacity only when the buildings
                    // are painted too, so the same light seed lights different windows in the two
                    // modes.
                    c.fill(window.withAlpha(lightsOnly ? 1.0 : lights.range(0.55, 1.0)));
                }
        x += w + rng.range(0, minW * 0.3);
    }
}

void SceneKit::bricks(Canvas& c, double x, double y, double w, double h, double bw, double bh, const Color& base,
                      const Color& mortar) {
    c.rect(x, y, w, h);
    // Mortar covers the whole wall first; each brick is inset 2 px on every side, which leaves
    // joints 4 px wide. bw and bh must be above 4 for any brick to show.
    c.fill(mortar);
    int row = 0;
    for (double by = y; by < y + h; by += bh, ++row)
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw) {
            // Shade comes from the brick's position instead of a generator, and darkens it by 0 to
            // 16%.
            const double shade = 0.08 * std::sin(bx * 0.37 + by * 0.91);
            c.rect(bx + 2, by + 2, bw - 4, bh - 4);
            c.fill(base.mix(Color::hex(0), 0.08 + shade));
        }
}

void SceneKit::planks(Canvas& c, double x, double y, double w, double h, int count, const Color& a, const Color& b) {
    c.verticalGradient(x, y, w, h, a, b);
    // The seams aim at a point 1.5 heights above the floor's top edge, so t is 1.5 / 2.5 = 0.6.
    // They span twice the width at the bottom and 1.2 times at the top, still covering both
    // corners. count must be above zero.
    const double vx = x + w / 2, vy = y - h * 1.5;
    cairo_t* g = c.cr();
    for (int i = 0; i <= count; ++i) {
        const double bx = x - w * 0.5 + i * (w * 2.0 / count);
        const double t = (y - vy) / (y + h - vy);
        cairo_move_to(g, vx + (bx - vx) * t, y);
        cairo_line_to(g, bx, y + h);
    }
    c.stroke(a.darker(0.35), 3);
    for (int i = 1; i < 6; ++i) {
        const double ly = y + h * (1 - std::pow(0.7, i));
        cairo_move_to(g, x, ly);
        cairo_line_to(g, x + w, ly);
    }
    c.stroke(a.darker(0.25), 2);
}

void SceneKit::curtain(Canvas& c, double x0, double x1, double top, double h, double fold, const Color& col) {
    cairo_t* g = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    // A curtain 400 wide with fold 100 has 4 folds and 9 colour stops. Even stops are dark, so
    // both edges and each fold boundary lie in shadow; the minimum of 2 keeps narrow curtains
    // pleated.
    const int folds = std::max(2, static_cast<int>((x1 - x0) / fold));
    for (int i = 0; i <= folds * 2; ++i) {
        const double t = double(i) / (folds * 2);
        const Color k = (i % 2) ? col.lighter(0.12) : col.darker(0.35);
        cairo_pattern_add_color_stop_rgba(p, t, k.r, k.g, k.b, 1);
    }
    cairo_move_to(g, x0, top);
    cairo_line_to(g, x1, top);
    cairo_line_to(g, x1, top + h);
    for (int i = folds; i >= 0; --i) {
        const double fx = x0 + (x1 - x0) * i / folds;
        // Walks the hem from right to left, with odd fold boundaries hanging 18 px lower.
        cairo_line_to(g, fx, top + h + ((i % 2) ? 18 : 0));
    }
    cairo_close_path(g);
    cairo_set_source(g, p);
    // Keeps the path so that the outline follows the same edge. The context holds its own
    // reference to the pattern, so ours can be released before the stroke.
    cairo_fill_preserve(g);
    cairo_pattern_destroy(p);
    c.stroke(kInk, 6);
}

void SceneKit::lightBeam(Canvas& c, double x, double y, double angle, double length, double spread, const Color& col) {
    cairo_t* g = c.cr();
    // Angle 0 points straight down and positive angles lean right. The second pair is at right
    // angles to the beam, so its far end is 2 * spread wide.
    const double ex = x + std::sin(angle) * length, ey = y + std::cos(angle) * length;
    const double px = std::cos(angle) * spread, py = -std::sin(angle) * spread;
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, ex, ey);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, col.a);
    // Same colour at zero opacity, so the beam fades out without shifting in hue.
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_move_to(g, x, y);
    cairo_line_to(g, ex + px, ey + py);
    cairo_line_to(g, ex - px, ey - py);
    cairo_close_path(g);
    cairo_set_source(g, p);
    cairo_fill(g);
    cairo_pattern_destroy(p);
}

void SceneKit::person(Canvas& c, double x, double y, double h, const Color& body, const Color& head, double bob,
                      double armsUp) {
    const double lw = c.pixelArt() ? 1 : std::max(2.0, h * 0.03);
    const double top = y - h + bob;
    cairo_t* g = c.cr();
    // arms
    for (double side : {-1.0, 1.0}) {
        // Arms come before the torso, which hides the shoulder ends. The hands go from 0.62 of the
        // height below the top at rest to 0.07, beside the top of the head, when fully raised.
        cairo_move_to(g, x + side * h * 0.14, top + h * 0.42);
        cairo_line_to(g, x + side * h * (0.26 + 0.05 * armsUp), top + h * (0.62 - 0.55 * armsUp));
        c.strokeOutlined(body.darker(0.1), h * 0.09, kInk, h * 0.09 + lw * 2);
    }
    // Subtracting the bob cancels the one in top: the body always ends at y + 2, so a bobbing
    // figure squashes and stretches while its feet stay put.
    c.roundRect(x - h * 0.17, top + h * 0.34, h * 0.34, h * 0.66 - bob + 2, h * 0.12);
    c.fillOutlined(body, kInk, lw * 2);
    c.ellipse(x, top + h * 0.2, h * 0.15, h * 0.16);
    c.fillOutlined(head, kInk, lw * 2);
    // A happy face: two eyes that close on the beat, and a smile.
    const double ey = top + h * 0.18, er = std::max(1.0, h * 0.022);
    for (double side : {-1.0, 1.0}) {
        if (armsUp > 0.5) {
            // With y running down, these angles trace the upper part of a circle and give a
            // closed, smiling eye; the mouth below uses the lower part.
            cairo_arc(c.cr(), x + side * h * 0.055, ey + er, er * 1.6, M_PI * 1.15, M_PI * 1.85);
            c.stroke(kInk, std::max(1.0, h * 0.012));
        } else {
            c.ellipse(x + side * h * 0.055, ey, er, er * 1.3);
            c.fill(kInk);
        }
    }
    cairo_arc(c.cr(), x, top + h * 0.24, h * 0.05, M_PI * 0.15, M_PI * 0.85);
    c.stroke(kInk, std::max(1.0, h * 0.012));
}

void SceneKit::tree(Canvas& c, double x, double y, double h, const Color& leaves, const Color& trunk) {
    const double lw = c.pixelArt() ? 1 : 5;
    c.rect(x - h * 0.05, y - h * 0.35, h * 0.1, h * 0.35);
    c.fillOutlined(trunk, kInk, lw * 2);
    for (int i = 0; i < 3; ++i) {
        const double r = h * (0.28 - i * 0.05);
        // The lowest clump reaches down to about 0.26 of the height and covers the trunk's top at
        // 0.35; the highest ends at about 0.99, so h is the height of the whole tree.
        c.ellipse(x + (i - 1) * h * 0.08, y - h * (0.5 + i * 0.17), r, r * 0.85);
        c.fillOutlined(leaves.mix(Color::hex(0xFFFFFF), i * 0.08), kInk, lw * 2);
    }
}

} // namespace assetgen
