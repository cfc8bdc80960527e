#include "graphics/IconArt.h"

#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/FigurePainter.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr int kCell = 150, kColumns = 10, kRows = 4;

struct Face {
    std::vector<Figure> heads; // one or two heads (the parents share a cell)
    bool pixel = false;
};

void drawFace(Canvas& sheet, int cell, const Face& face, bool losing) {
    const double x0 = (cell % kColumns) * kCell, y0 = (cell / kColumns) * kCell;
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
    if (face.pixel) {
        // Drawn tiny with hard edges, then blown up six times.
        Canvas small(25, 25, true);
        Figure f = face.heads[0];
        FigurePainter::drawHead(small, 12.5, 14, 0.135, f, p);
        cairo_t* g = sheet.cr();
        cairo_save(g);
        cairo_translate(g, x0, y0);
        cairo_scale(g, 6, 6);
        cairo_set_source_surface(g, small.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(g), CAIRO_FILTER_NEAREST);
        cairo_paint(g);
        cairo_restore(g);
        return;
    }
    const size_t n = face.heads.size();
    for (size_t i = 0; i < n; ++i) {
        const Figure& f = face.heads[i];
        const double scale = (n == 1 ? 0.62 : 0.45) * 60 / f.headRadius;
        const double cx = x0 + kCell / 2.0 + (n == 1 ? 0 : (i ? 32 : -32));
        FigurePainter::drawHead(sheet, cx, y0 + kCell * 0.58, scale, f, p);
    }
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
    // Cell order: bf 0,1; spooky 2,3; pico 4,5; mom 6,7; tankman 8,9; face 10,11; dad 12,13;
    // bf-old 14,15; gf 16; parents 17,18; monster 19,20; bf-pixel 21; senpai 22; spirit 23;
    // quillop 24,25; onion 26,27; mooselini 28,29; fleaswallow 30,31; sunny 32.
    const std::vector<std::pair<int, Face>> pairs = {
        {0, {{facingLeft(Cast::boyfriend())}}},
        {2, {{Cast::spookyPumpkin(), Cast::spookyGhoul()}}},
        {4, {{Cast::pico()}}},
        {6, {{Cast::mom()}}},
        {8, {{Cast::tankman()}}},
        {10, {{face}}},
        {12, {{Cast::dad()}}},
        {14, {{facingLeft(Cast::oldBoyfriend())}}},
        {17, {{Cast::dad(), Cast::mom()}}},
        {19, {{Cast::monster()}}},
        {24, {{facingLeft(Cast::quillop())}}},
        {26, {{Cast::onion()}}},
        {28, {{Cast::mooselini()}}},
        {30, {{Cast::fleaswallow()}}},
    };
    for (const auto& [cell, f] : pairs) {
        drawFace(sheet, cell, f, false);
        drawFace(sheet, cell + 1, f, true);
    }
    drawFace(sheet, 16, {{Cast::girlfriend()}}, false);
    drawFace(sheet, 32, {{Cast::sunny()}}, false);
    drawFace(sheet, 21, {{facingLeft(Cast::boyfriend())}, true}, false);
    drawFace(sheet, 22, {{Cast::senpai()}, true}, false);
    drawFace(sheet, 23, {{Cast::spirit()}, true}, false);
    sheet.writePng(root + "/assets/images/iconGrid.png");
}

} // namespace assetgen
