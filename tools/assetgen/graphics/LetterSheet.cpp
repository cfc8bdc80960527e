#include "graphics/LetterSheet.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Lettering.h"

#include <cmath>

namespace assetgen {

namespace {

// Adds the glyph as two frames (a slight wobble) under prefix, on a canvas fitted to it with
// `room` of the letter size around it. Letters are laid out frame after frame, so the room is
// the gap between them.
void addGlyph(AtlasBuilder& atlas, const std::string& prefix, const std::string& glyph, const Lettering::Style& style,
              double room = 0.18, double roomY = 0.18) {
    Canvas probe(8, 8);
    double w, h;
    Lettering::measure(probe, glyph, style, w, h);
    if (glyph == " ") w = style.size * 0.4, h = style.size * 0.7;
    const int W = static_cast<int>(std::ceil(w + style.size * room)),
              H = static_cast<int>(std::ceil(h + style.size * roomY));
    for (int f = 0; f < 2; ++f) {
        Canvas c(W, H);
        cairo_translate(c.cr(), W / 2.0, H / 2.0);
        cairo_rotate(c.cr(), f ? 0.035 : -0.035);
        if (glyph != " ") Lettering::draw(c, glyph, 0, 0, style);
        atlas.add(AtlasBuilder::frameName(prefix, f), c);
    }
}

} // namespace

void LetterSheet::write(const std::string& root) {
    AtlasBuilder atlas;
    Lettering::Style bold;
    bold.size = 60;
    bold.fill = Color::hex(0xFFFFFF);
    bold.fillBottom = Color::hex(0xE0DAF0);
    bold.outlineWidth = 11;
    Lettering::Style plain;
    plain.size = 56;
    plain.bold = false;
    plain.fill = Color::hex(0x1B1530);
    plain.outlineWidth = 0;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string upper(1, c), lower(1, char(c - 'A' + 'a'));
        // Bold menu rows run long (option values, song names): their letters sit close, the
        // outlines all but touching, and a row is at most 60 px tall.
        addGlyph(atlas, upper + " bold", upper, bold, 0.02, 0.08);
        addGlyph(atlas, upper + " capital", upper, plain);
        addGlyph(atlas, lower + " lowercase", lower, plain);
    }
    for (char d = '0'; d <= '9'; ++d) addGlyph(atlas, std::string(1, d), std::string(1, d), plain);
    const std::pair<const char*, const char*> symbols[] = {{"space", " "},
                                                           {"exclamation point", "!"},
                                                           {"apostraphie", "'"},
                                                           {"period", "."},
                                                           {"question mark", "?"},
                                                           {"_", "_"},
                                                           {"\"", "\""},
                                                           {"#", "#"},
                                                           {"$", "$"},
                                                           {"%", "%"},
                                                           {"&", "&"},
                                                           {"(", "("},
                                                           {")", ")"},
                                                           {"+", "+"},
                                                           {"-", "-"},
                                                           {"@", "@"},
                                                           {"^", "^"}};
    for (const auto& [prefix, glyph] : symbols) addGlyph(atlas, prefix, glyph, plain);
    const std::string base = root + "/assets/images/alphabet";
    atlas.writeSparrow(base);
}

} // namespace assetgen
