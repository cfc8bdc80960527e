#include "graphics/MenuArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/Choreography.h"
#include "graphics/FigurePainter.h"
#include "graphics/Lettering.h"
#include "graphics/Props.h"
#include "graphics/SceneKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

const Color kInk = Color::hex(0x1B1530);

std::string menuPath(const std::string& root, const std::string& key) { return root + "/assets/images/" + key; }

Lettering::Style bigLetters(double size, const Color& top, const Color& bottom) {
    Lettering::Style s;
    s.size = size;
    s.fill = top;
    s.fillBottom = bottom;
    s.outlineWidth = size * 0.18;
    s.shadow = size * 0.08;
    return s;
}

// Soft diagonal bands and music notes over a gradient: the menus' shared backdrop.
void menuBackdrop(Canvas& c, const Color& top, const Color& bottom, uint32_t seed) {
    SceneKit::sky(c, top, bottom);
    cairo_t* g = c.cr();
    for (int i = -4; i < 14; ++i) {
        cairo_move_to(g, i * 180, 0);
        cairo_line_to(g, i * 180 + 90, 0);
        cairo_line_to(g, i * 180 + 90 - c.height() * 0.6, c.height());
        cairo_line_to(g, i * 180 - c.height() * 0.6, c.height());
        cairo_close_path(g);
        c.fill(Color::hex(0xFFFFFF, 0.07));
    }
    Rng rng(seed);
    for (int i = 0; i < 14; ++i)
        Props::drawNote(c, rng.range(0, c.width()), rng.range(60, c.height()), rng.range(40, 90),
                        Color::hex(0xFFFFFF, 0.16));
}

// A game's picture. The game select draws it at 65 % centred (y 35 to 685) or at 50 % 90 px
// lower, under its "SELECT GAME" heading at y 50: the card fills the picture below its top
// 15 %, so the heading stays clear of the card and of the caption on it.
void cover(const std::string& path, const std::string& title, const Color& top, const Color& bottom,
           const std::vector<std::pair<Figure, double>>& figures, bool locked) {
    constexpr double kTop = 150;
    Canvas c(1000, 1000);
    c.roundRect(10, kTop, 980, 990 - kTop, 50);
    c.fillOutlined(top, kInk, 16);
    cairo_save(c.cr());
    c.roundRect(40, kTop + 30, 920, 930 - kTop, 36);
    cairo_clip(c.cr());
    c.verticalGradient(0, kTop, 1000, 1000 - kTop, top, bottom);
    c.glow(500, 560, 400, Color::hex(0xFFFFFF, 0.35));
    for (const auto& [f, x] : figures) {
        Pose p = Choreography::pose(Action::Hey, 6, 10, f.facing);
        FigurePainter::draw(c, x, 930, 1.0, f, p);
    }
    cairo_restore(c.cr());
    Lettering::draw(c, title, 500, kTop + 100,
                    bigLetters(title.size() > 12 ? 70 : 90, Color::hex(0xFFFFFF), Color::hex(0xFFE45C)));
    if (locked) {
        c.roundRect(40, kTop + 30, 920, 930 - kTop, 36);
        c.fill(Color::hex(0x101018, 0.55));
        Lettering::draw(c, "SOON", 500, 600, bigLetters(120, Color::hex(0xC8C8D8), Color::hex(0x8A8AA0)));
    }
    c.writePng(path);
}

void arrowButton(Canvas& c, double cx, double cy, double size, bool left, const Color& fill) {
    const double d = left ? -1 : 1;
    double pts[6] = {cx + d * size * 0.5, cy, cx - d * size * 0.4, cy - size * 0.55, cx - d * size * 0.4,
                     cy + size * 0.55};
    c.polygon(pts, 3);
    c.fillOutlined(fill, kInk, size * 0.12);
}

} // namespace

void MenuArt::writeTitle(const std::string& root) {
    {
        // The title draws the logo at 0.6 of its size from (-10, -90): the badge sits low in its
        // frame, so that it shows whole from the view's top to above the prompt at y 576.
        AtlasBuilder atlas;
        for (int f = 0; f < 4; ++f) {
            const double k = 1 + 0.06 * std::exp(-f * 1.2);
            Canvas c(1200, 1000);
            cairo_translate(c.cr(), 600, 585);
            cairo_scale(c.cr(), k, k);
            cairo_rotate(c.cr(), -0.06);
            c.roundRect(-520, -300, 1040, 600, 80);
            c.fillOutlined(Color::hex(0x2A1E4A), kInk, 18);
            c.glow(0, -40, 500, Color::hex(0xFF7BEF, 0.35));
            Lettering::draw(c, "VELVET DUSK", 0, -150, bigLetters(130, Color::hex(0xFFB8F0), Color::hex(0xFF4A9A)));
            Lettering::draw(c, "ZEMTOR'", 0, 10, bigLetters(150, Color::hex(0xFFF08A), Color::hex(0xFF9A3A)));
            Lettering::draw(c, "with QUILLOP", 0, 170, bigLetters(100, Color::hex(0x9AF0FF), Color::hex(0x5A8AFF)));
            Props::drawNote(c, -470, 250, 120, Color::hex(0x5FE3FF));
            Props::drawStar(c, 470, -250, 60, Color::hex(0xFFE45C), kInk);
            atlas.add(AtlasBuilder::frameName("logo bumpin", f), c);
        }
        atlas.writeSparrow(menuPath(root, "logoBumpin"));
    }
    {
        AtlasBuilder atlas;
        for (int f = 0; f < 12; ++f) {
            Canvas c(1150, 130);
            const double glow = 0.5 + 0.5 * std::cos(f * 2 * M_PI / 12);
            Lettering::draw(c, "PRESS ENTER TO BEGIN", 575, 65,
                            bigLetters(72, Color::hex(0x9AF0FF).mix(Color::hex(0xFFFFFF), glow), Color::hex(0x3A8AFF)));
            atlas.add(AtlasBuilder::frameName("Press Enter to Begin", f), c);
        }
        for (int f = 0; f < 4; ++f) {
            Canvas c(1150, 130);
            Lettering::draw(
                c, "ENTER PRESSED", 575, 65,
                bigLetters(72, Color::hex(f % 2 ? 0xFFFFFF : 0xFFE45C), Color::hex(f % 2 ? 0xFFFFFF : 0xFF9A3A)));
            atlas.add(AtlasBuilder::frameName("ENTER PRESSED", f), c);
        }
        atlas.writeSparrow(menuPath(root, "titleEnter"));
    }
    {
        Canvas badge(600, 600);
        badge.ellipse(300, 300, 280, 280);
        badge.fillOutlined(Color::hex(0xF2A93B), kInk, 16);
        badge.ellipse(300, 300, 220, 220);
        badge.fill(Color::hex(0x2A1E4A));
        Props::drawStar(badge, 300, 260, 130, Color::hex(0xFFE45C), kInk);
        Lettering::draw(badge, "FRIENDS", 300, 460, bigLetters(60, Color::hex(0xFFFFFF), Color::hex(0xC8C8FF)));
        badge.writePng(menuPath(root, "newgrounds_logo.png"));
    }
    {
        // The credits draw this picture at 0.3 of its size about its centre from (200, 225), so
        // its size places it: 1200 x 862 puts the centre at (800, 656), in the strip under the
        // message's last line. An oval badge rocking by 10 degrees either way stays in that strip.
        constexpr int kW = 1200, kH = 862;
        constexpr double kRx = 500, kRy = 160;
        Canvas logo(kW, kH);
        logo.ellipse(kW / 2.0, kH / 2.0, kRx, kRy);
        logo.fillOutlined(Color::hex(0x2E2050), kInk, 20);
        cairo_t* g = logo.cr();
        cairo_save(g);
        logo.ellipse(kW / 2.0, kH / 2.0, kRx - 10, kRy - 10);
        cairo_clip(g);
        // A big quill feather across the badge.
        cairo_move_to(g, 180, 560);
        cairo_curve_to(g, 420, 420, 760, 300, 1080, 260);
        cairo_curve_to(g, 860, 380, 560, 500, 180, 560);
        logo.fillOutlined(Color::hex(0x8E5BE8), kInk, 14);
        cairo_move_to(g, 180, 560);
        cairo_curve_to(g, 480, 470, 800, 350, 1080, 260);
        logo.stroke(Color::hex(0xFFD24A), 10);
        cairo_restore(g);
        Lettering::draw(logo, "QUILLOP", kW / 2.0, kH / 2.0,
                        bigLetters(150, Color::hex(0xFFB870), Color::hex(0xFF7A3D)));
        logo.writePng(menuPath(root, "quillopLogo.png"));
    }
}

void MenuArt::writeBackgrounds(const std::string& root) {
    struct Bg {
        const char* key;
        uint32_t top, bottom;
    };
    const Bg bgs[] = {{"menuBG", 0xFFD86A, 0xFF8A5A},          {"menuBGMagenta", 0xFF7BD8, 0xB83AA8},
                      {"menuBGBlue", 0x7AC8FF, 0x4A5AE8},      {"menuDesat", 0xE8E8E8, 0xA8A8A8},
                      {"menuBGChar", 0x9AE8C8, 0x4A8AB8},      {"gameSelect/bg", 0x4A3A8A, 0x1A1440},
                      {"pauseAlt/pauseBG", 0xFFB8E0, 0x8AD8FF}};
    uint32_t seed = 1;
    for (const Bg& b : bgs) {
        Canvas c(1286, 730);
        menuBackdrop(c, Color::hex(b.top), Color::hex(b.bottom), seed++);
        c.writePng(menuPath(root, std::string(b.key) + ".png"));
    }
}

void MenuArt::writeMainMenu(const std::string& root) {
    AtlasBuilder atlas;
    const char* entries[] = {"story mode", "freeplay", "donate", "options"};
    const char* labels[] = {"STORY MODE", "FREEPLAY", "DONATE", "OPTIONS"};
    const uint32_t colours[] = {0xFFB03A, 0x5FE3C0, 0xFF7BEF, 0x8AB8FF};
    // The entries stand 160 px apart from y 60 and the version line at the bottom starts at
    // y 702, so each frame, its glow included, is at most 150 px tall.
    constexpr int kEntryH = 150;
    for (int e = 0; e < 4; ++e) {
        const Color colour = Color::hex(colours[e]);
        const Lettering::Style idle = bigLetters(100, colour, colour.darker(0.3));
        Lettering::Style lit = bigLetters(104, Color::hex(0xFFFFFF), Color::hex(0xFFFFFF));
        lit.outline = colour.darker(0.5);
        Canvas probe(8, 8);
        double w, h;
        Lettering::measure(probe, labels[e], lit, w, h);
        const int W = static_cast<int>(w) + 120, H = kEntryH;
        for (int f = 0; f < 3; ++f) {
            Canvas c(W, H);
            cairo_translate(c.cr(), W / 2.0, H / 2.0);
            cairo_rotate(c.cr(), (f - 1) * 0.012);
            Lettering::draw(c, labels[e], 0, 0, idle);
            atlas.add(AtlasBuilder::frameName(std::string(entries[e]) + " basic", f), c);
        }
        for (int f = 0; f < 3; ++f) {
            Canvas c(W, H);
            cairo_save(c.cr());
            cairo_translate(c.cr(), W / 2.0, H / 2.0);
            cairo_scale(c.cr(), 1, 0.8 * H / W);
            c.glow(0, 0, W / 2.0, colour.withAlpha(0.55 + 0.15 * f));
            cairo_restore(c.cr());
            Lettering::draw(c, labels[e], W / 2.0, H / 2.0, lit);
            atlas.add(AtlasBuilder::frameName(std::string(entries[e]) + " white", f), c);
        }
    }
    atlas.writeSparrow(menuPath(root, "VDZ_main_menu_assets"));
}

void MenuArt::writeGameSelect(const std::string& root) {
    {
        Canvas arrows(1280, 720);
        arrowButton(arrows, 80, 360, 110, true, Color::hex(0xFFFFFF));
        arrowButton(arrows, 1200, 360, 110, false, Color::hex(0xFFFFFF));
        arrows.writePng(menuPath(root, "gameSelect/arrowsz.png"));
    }
    Figure bf = Cast::boyfriend(), dad = Cast::dad(), q = Cast::quillop(), sunny = Cast::sunny();
    dad.height = 470;
    q.facing = 1;
    cover(menuPath(root, "gameSelect/vdz.png"), "VELVET DUSK", Color::hex(0xFF7BEF), Color::hex(0x5A2A8A),
          {{dad, 330}, {bf, 690}}, false);
    cover(menuPath(root, "gameSelect/qtr.png"), "QUILLOP", Color::hex(0xFFB03A), Color::hex(0x8A3A1A), {{q, 500}},
          false);
    cover(menuPath(root, "gameSelect/qtr2.png"), "QUILLOP 2", Color::hex(0x5FE3C0), Color::hex(0x1A5A4A),
          {{q, 360}, {sunny, 660}}, true);
    Figure q2 = Cast::quillop();
    cover(menuPath(root, "gameSelect/vsquillop.png"), "VS QUILLOP", Color::hex(0x8AB8FF), Color::hex(0x2A2A8A),
          {{[] {
                Figure f = Cast::boyfriend();
                f.facing = 1;
                return f;
            }(),
            320},
           {q2, 690}},
          true);
}

void MenuArt::writeStoryMenu(const std::string& root) {
    {
        // The difficulty selector's places come from the menu: the label stands 130 px right of
        // the left arrow and is drawn 20 px (EASY, HARD) or 70 px (NORMAL) left of that; the right
        // arrow stands 50 px right of the label's width as first set, which is the width of the
        // sheet's first frame (the lock's). The arrows and words are sized so each word sits
        // centred between the two arrows, clear of both, and the right arrow stays on screen.
        constexpr int kArrowW = 60, kFirstFrameW = 90, kFrameH = 110;
        constexpr double kLabelAt = 130, kRightGap = 50, kPlainShift = 20, kNormalShift = 70, kLabelDrop = 15;
        const double gapLeft = kArrowW, gapRight = kLabelAt + kFirstFrameW + kRightGap;
        const double middle = (gapLeft + gapRight) / 2; // from the left arrow's x
        AtlasBuilder atlas;
        Canvas lock(kFirstFrameW, kFrameH);
        cairo_arc(lock.cr(), 45, 45, 26, M_PI, 2 * M_PI);
        lock.strokeOutlined(Color::hex(0xC8C8D8), 10, kInk, 18);
        lock.roundRect(10, 45, 70, 58, 10);
        lock.fillOutlined(Color::hex(0xFFD24A), kInk, 8);
        lock.ellipse(45, 70, 8, 10);
        lock.fill(kInk);
        atlas.add(AtlasBuilder::frameName("lock", 0), lock);
        for (int left = 0; left < 2; ++left)
            for (int push = 0; push < 2; ++push) {
                Canvas a(kArrowW, kFrameH);
                const double size = push ? 46 : 54;
                // The triangle's tip and back sit 0.5 and 0.4 of its size from its centre.
                arrowButton(a, kArrowW / 2.0 + (left ? 0.05 : -0.05) * size, kFrameH / 2.0, size, left,
                            Color::hex(push ? 0xFFE45C : 0xFFFFFF));
                const std::string name = std::string(push ? "arrow push " : "arrow ") + (left ? "left" : "right");
                atlas.add(AtlasBuilder::frameName(name, 0), a);
            }
        struct Word {
            const char* text;
            uint32_t colour;
            double shift; // how far left of the label's place the menu draws it
        };
        const Word words[] = {
            {"EASY", 0x5FE38A, kPlainShift}, {"NORMAL", 0xFFE45C, kNormalShift}, {"HARD", 0xFF4A5A, kPlainShift}};
        // One letter size for all three: the largest at which each word fits its room (the
        // frame starts at the label's drawn place, so the room is twice the way to the middle).
        double size = 60;
        for (const Word& w : words) {
            Canvas probe(8, 8);
            const double room = std::min(2 * (middle - (kLabelAt - w.shift)), gapRight - gapLeft) - 8;
            double width = 0, height = 0;
            Lettering::measure(probe, w.text, bigLetters(size, Color::hex(w.colour), Color::hex(w.colour)), width,
                               height);
            if (width > room) size *= room / width;
        }
        for (const Word& w : words) {
            const double at = kLabelAt - w.shift; // the frame's left edge, from the left arrow's x
            Canvas d(static_cast<int>(std::lround(2 * (middle - at))), kFrameH);
            Lettering::draw(d, w.text, middle - at, kFrameH / 2.0 - kLabelDrop,
                            bigLetters(size, Color::hex(w.colour).lighter(0.3), Color::hex(w.colour)));
            atlas.add(AtlasBuilder::frameName(w.text, 0), d);
        }
        atlas.writeSparrow(menuPath(root, "campaign_menu_UI_assets"));
    }
    const char* titles[] = {"TUTORIAL", "WEEK 1", "WEEK 2", "WEEK 3", "WEEK 4", "WEEK 5", "WEEK 6"};
    const uint32_t colours[] = {0xFFFFFF, 0xFF7BEF, 0xFFB03A, 0x5FE3C0, 0xFF8AD0, 0x8AD8FF, 0xFFD86A};
    // The titles settle 120 px apart from y 480 and the band ends at 456, so an image taller than
    // 96 px would show under the band above the selected title.
    constexpr int kTitleW = 560, kTitleH = 96;
    for (int w = 0; w <= 6; ++w) {
        Canvas c(kTitleW, kTitleH);
        Lettering::Style style = bigLetters(88, Color::hex(colours[w]), Color::hex(colours[w]).darker(0.25));
        double width = 0, height = 0;
        Lettering::measure(c, titles[w], style, width, height);
        if (height > kTitleH - 6) style = bigLetters(88 * (kTitleH - 6) / height, style.fill, style.fillBottom);
        Lettering::draw(c, titles[w], kTitleW / 2.0, kTitleH / 2.0, style);
        c.writePng(menuPath(root, "storymenu/week" + std::to_string(w) + ".png"));
    }
}

void MenuArt::writeAltPause(const std::string& root) {
    AtlasBuilder atlas;
    const std::pair<const char*, const char*> buttons[] = {
        {"bluereplay", "REPLAY"}, {"yellowreplay", "REPLAY"}, {"bluecancel", "CANCEL"}, {"cancelyellow", "CANCEL"}};
    for (const auto& [prefix, text] : buttons) {
        const bool yellow = std::string(prefix).find("yellow") != std::string::npos;
        // The buttons stand 384 px apart (0.28 and 0.58 of the width): each is narrower.
        Canvas b(380, 150);
        b.roundRect(10, 10, 360, 130, 40);
        b.fillOutlined(Color::hex(yellow ? 0xFFD24A : 0x4A8AFF), kInk, 12);
        Lettering::draw(b, text, 190, 75,
                        bigLetters(64, Color::hex(0xFFFFFF), Color::hex(yellow ? 0xFFF0B0 : 0xC8E0FF)));
        atlas.add(AtlasBuilder::frameName(prefix, 0), b);
    }
    atlas.writeSparrow(menuPath(root, "pauseAlt/pauseUI"));
}

} // namespace assetgen
