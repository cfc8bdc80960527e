/*
 * Draws the HUD's words, digits, health bar frame and lesson boards and writes them as PNG files
 * and one atlas. writeSmooth() and writePixel() pass their word tables and the digits through
 * writeWord(), which sizes a canvas to the measured text; its pixel flag selects the small, level
 * variant. writeLessons() renders each board at several scales and collects the frames in an
 * AtlasBuilder. File and frame names must match those in GraphicKeys.h.
 */
#include "graphics/HudArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Lettering.h"
#include "graphics/Props.h"

#include <cmath>

namespace assetgen {

namespace {

// The key becomes the file name and may differ from the lettering: date-pixel shows "GO!".
struct Word {
    const char* key;
    const char* text;
    Color top, bottom;
};

const Word kRatings[] = {
    {"sick", "SICK!!", Color::hex(0xFF7BEF), Color::hex(0x5FE3FF)},
    {"good", "GOOD!", Color::hex(0x9DFF6A), Color::hex(0x2FB85A)},
    {"bad", "BAD", Color::hex(0xFFC35A), Color::hex(0xE0702A)},
    {"shit", "OOF...", Color::hex(0xB0A8C8), Color::hex(0x6A6288)},
    {"combo", "COMBO", Color::hex(0xFFFFFF), Color::hex(0xB8C8FF)},
    {"ready", "READY?", Color::hex(0xFFF08A), Color::hex(0xFF9A3A)},
    {"set", "SET...", Color::hex(0x8AF0FF), Color::hex(0x3A8AFF)},
    {"go", "GO!!", Color::hex(0xFF8AD0), Color::hex(0xFF3A5A)},
};

// A word on its own canvas, tilted a little like a sticker.
void writeWord(const std::string& path, const std::string& text, const Color& top, const Color& bottom, double size,
               bool pixel) {
    Lettering::Style st;
    st.size = size;
    st.fill = top;
    st.fillBottom = bottom;
    // Smooth outlines and shadows grow with the size, 19.2 and 9.6 at size 120; pixel words use
    // small fixed values.
    st.outlineWidth = pixel ? 2 : size * 0.16;
    st.shadow = pixel ? 1 : size * 0.08;
    st.face = pixel ? "DejaVu Sans Mono" : "DejaVu Sans";
    double w, h;
    Canvas probe(8, 8, pixel);
    // The final canvas cannot be made before the text size is known, so a throwaway one serves for
    // measuring.
    Lettering::measure(probe, text, st, w, h);
    // Margin on each side, 30 pixels at size 120. With the extra quarter of height it leaves room
    // around the measured text for outline, shadow and tilt.
    const int pad = pixel ? 2 : static_cast<int>(size * 0.25);
    Canvas c(static_cast<int>(w) + 2 * pad, static_cast<int>(h * 1.25) + 2 * pad, pixel);
    // Moves the origin to the middle, so the text can be drawn at 0, 0 and the tilt turns about
    // the centre.
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    if (!pixel) cairo_rotate(c.cr(), -0.05);
    Lettering::draw(c, text, 0, 0, st);
    c.writePng(path);
}

void writeDigits(const std::string& dir, const std::string& suffix, double size, bool pixel) {
    for (int d = 0; d <= 9; ++d)
        writeWord(dir + "num" + std::to_string(d) + suffix + ".png", std::to_string(d), Color::hex(0xFFFFFF),
                  Color::hex(d % 2 ? 0xFFD86A : 0x8AD8FF), size, pixel);
}

} // namespace

void HudArt::writeSmooth(const std::string& root) {
    const std::string dir = root + "/assets/shared/images/";
    // Only "combo" starts with c, so it alone gets the smaller size; a new key with that initial
    // would shrink too.
    for (const Word& w : kRatings)
        writeWord(dir + w.key + ".png", w.text, w.top, w.bottom, w.key[0] == 'c' ? 96 : 120, false);
    writeDigits(dir, "", 110, false);
    // Health bar frame: the game draws the bar inside, 4 px in from each edge.
    Canvas bar(601, 19);
    // Edges at 0.5 and 600.5 centre a one-pixel line on pixel columns 0 and 600 of the 601; the
    // rows work likewise.
    bar.roundRect(0.5, 0.5, 600, 18, 5);
    bar.fillOutlined(Color::hex(0x100C1C), Color::hex(0xF4F0FF), 1);
    bar.rect(3, 3, 595, 2);
    bar.fill(Color::hex(0xFFFFFF, 0.15));
    bar.writePng(dir + "healthBar.png");
}

void HudArt::writePixel(const std::string& root) {
    const std::string dir = root + "/assets/shared/images/weeb/pixelUI/";
    // Both colours are equal in each row, which gives a flat fill. The keys already carry the
    // -pixel suffix that writeDigits() takes separately.
    const Word pixelWords[] = {
        {"sick-pixel", "SICK!", Color::hex(0xFF7BEF), Color::hex(0xFF7BEF)},
        {"good-pixel", "GOOD", Color::hex(0x9DFF6A), Color::hex(0x9DFF6A)},
        {"bad-pixel", "BAD", Color::hex(0xFFC35A), Color::hex(0xFFC35A)},
        {"shit-pixel", "OOF", Color::hex(0xB0A8C8), Color::hex(0xB0A8C8)},
        {"combo-pixel", "COMBO", Color::hex(0xFFFFFF), Color::hex(0xFFFFFF)},
        {"ready-pixel", "READY?", Color::hex(0xFFF08A), Color::hex(0xFFF08A)},
        {"set-pixel", "SET", Color::hex(0x8AF0FF), Color::hex(0x8AF0FF)},
        {"date-pixel", "GO!", Color::hex(0xFF8AD0), Color::hex(0xFF8AD0)},
    };
    for (const Word& w : pixelWords) writeWord(dir + w.key + ".png", w.text, w.top, w.bottom, 14, true);
    writeDigits(dir, "-pixel", 14, true);
}

void HudArt::writeLessons(const std::string& root) {
    // A chalkboard sign that pops in over four frames; "invisible" is an empty board-sized frame.
    const char* prefixes[] = {"lessonOne", "lessonTwo", "lessonThree", "lessonFour", "LessonFive"};
    // Row l belongs to prefixes[l], so both arrays must keep the same order and length.
    const char* lines[5][2] = {{"LESSON 1", "Hit the arrows"},
                               {"LESSON 2", "Follow the beat"},
                               {"LESSON 3", "Hold the long notes"},
                               {"LESSON 4", "Watch both sides"},
                               {"LESSON 5", "Keep it going!"}};
    AtlasBuilder atlas;
    const int W = 720, H = 300;
    {
        Canvas empty(W, H);
        atlas.add(AtlasBuilder::frameName("invisible", 0), empty);
    }
    for (int l = 0; l < 5; ++l)
        for (int f = 0; f < 5; ++f) {
            Canvas c(W, H);
            // Scale per frame: starts at 0.6, overshoots to 1.08, dips to 0.97, then rests at full
            // size for frames 3 and 4.
            const double k = f == 0 ? 0.6 : f == 1 ? 1.08 : f == 2 ? 0.97 : 1.0;
            cairo_translate(c.cr(), W / 2.0, H / 2.0);
            cairo_scale(c.cr(), k, k);
            cairo_rotate(c.cr(), (l % 2 ? 0.03 : -0.03));
            c.roundRect(-330, -130, 660, 260, 26);
            c.fillOutlined(Color::hex(0x8A5A32), Color::hex(0x1B1530), 10);
            c.roundRect(-305, -108, 610, 216, 14);
            c.fill(Color::hex(0x24503E));
            Lettering::Style head;
            head.size = 64;
            head.fill = Color::hex(0xFFE45C);
            head.outlineWidth = 0;
            Lettering::draw(c, lines[l][0], 0, -40, head);
            Lettering::Style body = head;
            body.size = 44;
            body.bold = false;
            body.fill = Color::hex(0xF4F0E8);
            Lettering::draw(c, lines[l][1], 0, 45, body);
            Props::drawNote(c, -250, 70, 50, Color::hex(0xF4F0E8, 0.7));
            Props::drawNote(c, 240, -50, 44, Color::hex(0xF4F0E8, 0.7));
            atlas.add(AtlasBuilder::frameName(prefixes[l], f), c);
        }
    const std::string base = root + "/assets/shared/images/lessons";
    atlas.writeSparrow(base);
}

} // namespace assetgen
