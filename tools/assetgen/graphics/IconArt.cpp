#include "graphics/IconArt.h"

#include "characters/CharacterRecords.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assetgen {

namespace {

constexpr int kCell = 150, kColumns = 10, kRows = 4;
// Empty band kept inside every cell, so no face touches its neighbours or is cut by its edge
// (pixel faces keep one of their own pixels, blown up to six).
constexpr double kMargin = 6;
constexpr int kPixelZoom = 6, kPixelCell = kCell / kPixelZoom;

struct Face {
    std::vector<Figure> heads; // one or two heads (the parents share a cell)
    bool pixel = false;
};

// Paints a face with its anchor at (x, y), `k` times its natural size.
using FacePainter = std::function<void(Canvas&, double x, double y, double k)>;

struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return right < left; }
};

Box opaqueBox(const Canvas& c) {
    const uint32_t* px = c.pixels();
    const int stride = c.stridePixels();
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (px[y * stride + x] >> 24) {
                b.left = std::min<double>(b.left, x), b.right = std::max<double>(b.right, x + 1);
                b.top = std::min<double>(b.top, y), b.bottom = std::max<double>(b.bottom, y + 1);
            }
    return b;
}

// Draws the face into `cell` at its natural size or smaller, centred, with every painted pixel
// at least `margin` inside the cell. The face is measured on a larger probe first (outlines do
// not scale exactly with the face, so a shrunken face is measured again).
void drawFitted(Canvas& cell, double margin, const FacePainter& paint) {
    const int size = cell.width();
    const double room = size - 2 * margin;
    const double anchor = 2 * size + 0.5; // the same pixel phase as the cell's centre
    double k = 1;
    Box box;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Canvas probe(4 * size, 4 * size, cell.pixelArt());
        paint(probe, anchor, anchor, k);
        box = opaqueBox(probe);
        if (box.empty()) return;
        const double over = std::max(box.width(), box.height()) / room;
        if (over <= 1) break;
        k /= over * 1.02;
    }
    // Whole-pixel moves keep the probe's pixels exactly as measured.
    const double dx = std::round((size - box.width()) / 2 - box.left);
    const double dy = std::round((size - box.height()) / 2 - box.top);
    paint(cell, anchor + dx, anchor + dy, k);
}

Pose poseFor(bool losing) {
    Pose p;
    p.look = 0.4;
    if (losing) {
        p.eyes = EyeLook::Squint;
        p.brow = -1;
        p.smile = -1;
        p.mouth = 0.25;
        p.tint = Color::hex(0x3D2C8C, 0.18);
    } else {
        p.smile = 1;
    }
    return p;
}

void drawFace(Canvas& sheet, int cellIndex, const Face& face, bool losing) {
    const double x0 = (cellIndex % kColumns) * kCell, y0 = (cellIndex / kColumns) * kCell;
    const Pose p = poseFor(losing);
    cairo_t* g = sheet.cr();
    cairo_save(g);
    cairo_translate(g, x0, y0);
    if (face.pixel) {
        // Drawn tiny with hard edges, then blown up six times.
        Canvas small(kPixelCell, kPixelCell, true);
        const Figure& f = face.heads[0];
        drawFitted(small, kMargin / kPixelZoom,
                   [&](Canvas& c, double x, double y, double k) { FigurePainter::drawHead(c, x, y, 0.135 * k, f, p); });
        cairo_scale(g, kPixelZoom, kPixelZoom);
        cairo_set_source_surface(g, small.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(g), CAIRO_FILTER_NEAREST);
    } else {
        Canvas cell(kCell, kCell);
        const size_t n = face.heads.size();
        drawFitted(cell, kMargin, [&](Canvas& c, double x, double y, double k) {
            for (size_t i = 0; i < n; ++i) {
                const Figure& f = face.heads[i];
                const double scale = (n == 1 ? 0.62 : 0.45) * 60 / f.headRadius * k;
                FigurePainter::drawHead(c, x + (n == 1 ? 0 : (i ? 32 : -32)) * k, y, scale, f, p);
            }
        });
        cairo_set_source_surface(g, cell.surface(), 0, 0);
    }
    cairo_paint(g);
    cairo_restore(g);
}

Figure facingLeft(Figure f) {
    f.facing = -1;
    return f;
}

} // namespace
void IconArt::write(const std::string& root) {
    Canvas sheet(kCell * kColumns, kCell * kRows);
    Figure face;
    face.hair = HairStyle::None;
    face.skin = Color::hex(0xFFD24A);
    // Each face goes into the cells its character record gives: the normal face, then the losing
    // face when the record has a second cell of its own.
    const auto draw = [&sheet](const char* name, const Face& f) {
        const CharacterRecord* record = CharacterRecords::find(name);
        if (!record || record->iconCells.empty()) return;
        const std::vector<int>& cells = record->iconCells;
        drawFace(sheet, cells[0], f, false);
        if (cells.size() > 1 && cells[1] != cells[0]) drawFace(sheet, cells[1], f, true);
    };
    draw("bf", {{facingLeft(Cast::boyfriend())}});
    draw("spooky", {{Cast::spookyPumpkin(), Cast::spookyGhoul()}});
    draw("pico", {{Cast::pico()}});
    draw("mom", {{Cast::mom()}});
    draw("tankman", {{Cast::tankman()}});
    draw("face", {{face}});
    draw("dad", {{Cast::dad()}});
    draw("bf-old", {{facingLeft(Cast::oldBoyfriend())}});
    draw("parents-christmas", {{Cast::dad(), Cast::mom()}});
    draw("monster", {{Cast::monster()}});
    draw("quillop", {{facingLeft(Cast::quillop())}});
    draw("onion", {{Cast::onion()}});
    draw("mooselini", {{Cast::mooselini()}});
    draw("fleaswallow", {{Cast::fleaswallow()}});
    draw("gf", {{Cast::girlfriend()}});
    draw("sunny", {{Cast::sunny()}});
    draw("bf-pixel", {{facingLeft(Cast::boyfriend())}, true});
    draw("senpai", {{Cast::senpai()}, true});
    draw("spirit", {{Cast::spirit()}, true});
    sheet.writePng(root + "/assets/images/iconGrid.png");
}

} // namespace assetgen
