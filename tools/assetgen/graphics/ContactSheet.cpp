/*
 * Draws one labelled thumbnail for each animation of the given sheets into a single PNG. A first
 * pass counts grid rows to size the canvas; the second walks y down by the same steps, so the two
 * must change together.
 */
#include "graphics/ContactSheet.h"

#include "graphics/Canvas.h"

#include <algorithm>

namespace assetgen {

namespace {
constexpr int kCell = 170, kLabel = 16, kRowTitle = 22, kColumns = 16;
}

void ContactSheet::write(const std::vector<CharacterSheet>& sheets, const std::string& path) {
    int rows = 0;
    // Rounds up: 17 animations take 2 rows.
    for (const auto& s : sheets) rows += static_cast<int>((s.anims.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell;
    const int height = rows * (kCell + kLabel) + static_cast<int>(sheets.size()) * kRowTitle;
    Canvas out(width, height);
    out.clear(Color::hex(0x2A2838));
    cairo_t* g = out.cr();
    cairo_select_font_face(g, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    int y = 0;
    for (const auto& s : sheets) {
        cairo_set_font_size(g, 15);
        out.setColor(Color::hex(0xFFE45C));
        cairo_move_to(g, 6, y + 16);
        cairo_show_text(g, s.path.c_str());
        y += kRowTitle;
        const auto box = CharacterSheets::frameBox(s);
        for (size_t i = 0; i < s.anims.size(); ++i) {
            const auto& a = s.anims[i];
            const int col = static_cast<int>(i % kColumns);
            // Only later rows advance here; the step after the loop closes the last one.
            if (i > 0 && col == 0) y += kCell + kLabel;
            // A third of the way in; one or two frames give frame 0.
            const int frame = a.frames / 3;
            auto pic = CharacterSheets::renderFrame(s, box, a, frame);
            // The smaller ratio fits both sides and keeps the proportions: 328x656 gives 0.25.
            // Small frames are enlarged.
            const double k = std::min(double(kCell - 6) / pic->width(), double(kCell - 6) / pic->height());
            cairo_save(g);
            out.rect(col * kCell + 1, y, kCell - 2, kCell);
            out.fill(Color::hex(0x3B3950));
            cairo_translate(g, col * kCell + (kCell - pic->width() * k) / 2, y + (kCell - pic->height() * k) / 2);
            cairo_scale(g, k, k);
            cairo_set_source_surface(g, pic->surface(), 0, 0);
            // The filter belongs to the current source, so it has to be set after the surface.
            cairo_pattern_set_filter(cairo_get_source(g), s.pixel ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(g);
            // Drops the thumbnail's shift and scale before the label is placed in sheet
            // coordinates.
            cairo_restore(g);
            cairo_set_font_size(g, 10);
            out.setColor(Color::hex(0xFFFFFF));
            cairo_move_to(g, col * kCell + 3, y + kCell + 12);
            cairo_show_text(g, a.prefix.c_str());
        }
        y += kCell + kLabel;
    }
    out.writePng(path);
}

} // namespace assetgen
