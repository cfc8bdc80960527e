/*
 * Draws the four lanes' notes, holds and receptors as vector shapes and writes them twice: as a
 * smooth atlas with named frames, and as two small pixel grids addressed by cell position. Both
 * writers take their colours and directions from the same lane table, so its order fixes the
 * column order of the grids as well as the receptor names. Shapes go through a shared rotated
 * arrow path that is then filled, outlined or highlighted on a canvas. Frame names and cell
 * positions are what a reader looks pictures up by, so they must stay as they are when the drawing
 * changes.
 */
#include "graphics/NoteArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr int kNoteW = 157, kNoteH = 154;
const Color kLine = Color::hex(0x1B1530);

// Angles turn a left-pointing arrow with y running down the canvas, so -pi/2 sends the tip from
// (-s, 0) to (0, s), which is down.
struct Lane {
    const char* colour;  // note prefix colour word
    const char* dir;     // receptor words
    const char* holdEnd; // end-of-hold prefix (the purple one is spelled as the game asks)
    Color fill;
    double angle; // the arrow points left at 0
};
// Order matters: the index is the pixel grid column, and it also pairs each lane with the receptor
// word list in writeAtlas.
const Lane kLanes[4] = {
    {"purple", "left", "pruple end hold", Color::hex(0xB45CF2), 0},
    {"blue", "down", "blue hold end", Color::hex(0x3FC3F2), -M_PI / 2},
    {"green", "up", "green hold end", Color::hex(0x3DE07E), M_PI / 2},
    {"red", "right", "red hold end", Color::hex(0xF2435A), M_PI},
};

// A chunky arrow pointing left, centred on (cx, cy), size = overall width.
void arrowPath(Canvas& c, double cx, double cy, double size, double angle) {
    cairo_t* g = c.cr();
    const double s = size / 2;
    // Seven x, y pairs in units of half the size, starting at the tip. Size 140 gives s = 70: the
    // tip at -70, the tail at 63 and the barbs 59.5 above and below the middle.
    const double pts[] = {-s,        0,       -0.05 * s, -0.85 * s, -0.05 * s, -0.38 * s, s * 0.9,
                          -0.38 * s, s * 0.9, 0.38 * s,  -0.05 * s, 0.38 * s,  -0.05 * s, 0.85 * s};
    cairo_new_path(g);
    for (int i = 0; i < 7; ++i) {
        const double x = pts[2 * i], y = pts[2 * i + 1];
        const double rx = cx + x * std::cos(angle) - y * std::sin(angle),
                     ry = cy + x * std::sin(angle) + y * std::cos(angle);
        if (i == 0)
            cairo_move_to(g, rx, ry);
        else
            cairo_line_to(g, rx, ry);
    }
    cairo_close_path(g);
}

// Layers run from back to front: outlined body, paler arrow at 62% and a half-transparent white
// glint shifted up and left. Without shine only the body is drawn, which lets callers add their
// own inner arrow.
void drawArrow(Canvas& c, double cx, double cy, double size, double angle, const Color& fill, double lw, bool shine) {
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    arrowPath(c, cx, cy, size, angle);
    c.fillOutlined(fill, kLine, lw * 2);
    if (!shine) return;
    arrowPath(c, cx, cy, size * 0.62, angle);
    c.fill(fill.lighter(0.35));
    arrowPath(c, cx - 0.04 * size, cy - 0.05 * size, size * 0.3, angle);
    c.fill(Color::hex(0xFFFFFF, 0.55));
}

void holdPiece(Canvas& c, const Color& fill, bool end) {
    const double w = c.width(), h = c.height();
    if (end) {
        // The sides run straight to 45% of the height and the curve rounds them off. At 64 px high
        // its lowest point is y 52.2, which leaves room for the outline beneath.
        cairo_move_to(c.cr(), 8, 0);
        cairo_line_to(c.cr(), 8, h * 0.45);
        cairo_curve_to(c.cr(), 8, h - 4, w - 8, h - 4, w - 8, h * 0.45);
        cairo_line_to(c.cr(), w - 8, 0);
        cairo_close_path(c.cr());
    } else {
        // The rectangle overshoots the canvas by 4 px at top and bottom, so its horizontal edges
        // fall outside and stacked pieces show no line across the joint.
        c.rect(8, -4, w - 16, h + 8);
    }
    c.fillOutlined(fill, kLine, 8);
    c.rect(w * 0.4, 0, w * 0.2, end ? h * 0.55 : h);
    c.fill(fill.lighter(0.4));
}

} // namespace

void NoteArt::writeAtlas(const std::string& root) {
    AtlasBuilder atlas;
    for (const Lane& lane : kLanes) {
        Canvas note(kNoteW, kNoteH);
        // The \"0\" added to the colour below keeps a starts-with search for \"purple0\" from also
        // catching \"purple hold piece\".
        drawArrow(note, kNoteW / 2.0, kNoteH / 2.0, 140, lane.angle, lane.fill, 5, true);
        atlas.add(AtlasBuilder::frameName(std::string(lane.colour) + "0", 0), note);
        Canvas hold(50, 44);
        holdPiece(hold, lane.fill, false);
        atlas.add(AtlasBuilder::frameName(std::string(lane.colour) + " hold piece", 0), hold);
        Canvas end(50, 64);
        holdPiece(end, lane.fill, true);
        atlas.add(AtlasBuilder::frameName(lane.holdEnd, 0), end);
    }
    // Same order as kLanes; the still receptors use these capitals while press and confirm use the
    // lane's lower-case word.
    const char* upper[4] = {"LEFT", "DOWN", "UP", "RIGHT"};
    for (int i = 0; i < 4; ++i) {
        const Lane& lane = kLanes[i];
        Canvas idle(kNoteW, kNoteH);
        drawArrow(idle, kNoteW / 2.0, kNoteH / 2.0, 140, lane.angle, Color::hex(0x8FA7B8), 5, false);
        arrowPath(idle, kNoteW / 2.0, kNoteH / 2.0, 88, lane.angle);
        idle.fill(Color::hex(0x6E8597));
        atlas.add(AtlasBuilder::frameName(std::string("arrow") + upper[i], 0), idle);
        for (int f = 0; f < 4; ++f) {
            Canvas press(kNoteW, kNoteH);
            // The arrow starts small and grows back: 120.4, 126, 131.6 and then 137.2 px, against
            // 140 at rest.
            const double k = 0.86 + 0.04 * f;
            drawArrow(press, kNoteW / 2.0, kNoteH / 2.0, 140 * k, lane.angle, lane.fill.mix(Color::hex(0x8FA7B8), 0.45),
                      5, false);
            atlas.add(AtlasBuilder::frameName(std::string(lane.dir) + " press", f), press);
        }
        // Hit flash: larger frames; the game nudges them 13 px right and down after centring,
        // so the arrow sits that much up and left of the frame centre.
        for (int f = 0; f < 4; ++f) {
            Canvas flash(236, 236);
            // 13 / 0.7 is about 18.6, so the arrow's centre lies near (99.4, 99.4) rather than at
            // (118, 118).
            const double cx = 118 - 13 / 0.7, cy = 118 - 13 / 0.7;
            // The glow fades from 0.9 to 0.36 opacity over the four frames while the arrow shrinks
            // from 150 to 141 px.
            flash.glow(cx, cy, 110 - f * 6, lane.fill.lighter(0.5).withAlpha(0.9 - f * 0.18));
            drawArrow(flash, cx, cy, 150 - f * 3, lane.angle, lane.fill.lighter(0.3 - f * 0.07), 5, true);
            atlas.add(AtlasBuilder::frameName(std::string(lane.dir) + " confirm", f), flash);
        }
    }
    const std::string base = root + "/assets/shared/images/NOTE_assets";
    atlas.writeSparrow(base);
}

void NoteArt::writePixelGrids(const std::string& root) {
    // Arrows: 4 columns x 5 rows of 17 x 17: static, colour (notes), pressed, confirm a, confirm b.
    Canvas grid(68, 85, true);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 4; ++i) {
            const Lane& lane = kLanes[i];
            // Half of 17 centres the arrow in its cell. The largest size, 16, puts the tip 8 px
            // from the centre, so it stays out of the neighbouring cells.
            const double cx = i * 17 + 8.5, cy = row * 17 + 8.5;
            Color fill = row == 0 ? Color::hex(0x8FA7B8)
                : row == 2        ? lane.fill.mix(Color::hex(0x8FA7B8), 0.45)
                : row == 4        ? lane.fill.lighter(0.45)
                                  : lane.fill;
            const double size = row == 2 ? 12 : row == 4 ? 16 : 14;
            drawArrow(grid, cx, cy, size, lane.angle, fill, 0.5, false);
            // Only the coloured, unpressed rows get the inner highlight; rows 1 and 3 share colour
            // and size, so their pictures are alike.
            if (row == 1 || row >= 3) {
                arrowPath(grid, cx - 1, cy - 1, size * 0.45, lane.angle);
                grid.fill(fill.lighter(0.5));
            }
        }
    // Hold ends: 4 columns x 2 rows of 7 x 6: pieces, then ends.
    Canvas ends(28, 12, true);
    for (int i = 0; i < 4; ++i) {
        // A dark strip 5 px wide under a coloured one 3 px wide leaves a 1 px line on each side.
        // Both fill the cell's full height, so repeated pieces join.
        ends.rect(i * 7 + 1, 0, 5, 6);
        ends.fill(kLine);
        ends.rect(i * 7 + 2, 0, 3, 6);
        ends.fill(kLanes[i].fill);
        // The end closes in steps: colour fills rows 6 to 8, row 9 is dark across 5 px, row 10 is
        // dark across 3 px, and row 11 stays empty.
        ends.rect(i * 7 + 1, 6, 5, 4);
        ends.fill(kLine);
        ends.rect(i * 7 + 2, 6, 3, 3);
        ends.fill(kLanes[i].fill);
        ends.rect(i * 7 + 2, 10, 3, 1);
        ends.fill(kLine);
    }
    for (const char* lib : {"week6", "shared"}) {
        const std::string dir = root + "/assets/" + lib + "/images/weeb/pixelUI/";
        grid.writePng(dir + "arrows-pixels.png");
        ends.writePng(dir + "arrowEnds.png");
    }
}

} // namespace assetgen
