/*
 * Paints the pixel-art pictures for the story dialogue into one image folder. Box and portrait
 * sheets follow the same path: paint one canvas per frame, add it to an AtlasBuilder under its
 * prefix and frame number, and write the sheet after the last frame. The hand and the
 * forward-facing face are single PNGs. The frantic sprite takes its poses from Choreography and
 * overrides shake, tint and eyes before FigurePainter draws them.
 */
#include "graphics/DialogueArt.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/Canvas.h"
#include "graphics/Cast.h"
#include "graphics/Choreography.h"
#include "graphics/FigurePainter.h"

#include <cmath>

namespace assetgen {

namespace {

// The game blows these up 5.4 times; the box fills the lower part of a 236 x 125 frame.
constexpr int kW = 236, kH = 125;
const Color kInk = Color::hex(0x1B1530);

void box(Canvas& c, double open, const Color& fill, const Color& rim, bool spiky) {
    const double w = 216 * open, h = 40 * std::min(1.0, open * 1.2);
    const double x = (kW - w) / 2, y = 78 + (40 - h) / 2;
    if (w < 2) return;
    if (spiky) {
        double pts[24];
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6, r = (i % 2) ? 1.0 : 1.18;
            pts[2 * i] = std::round(kW / 2.0 + std::cos(a) * w / 2 * r);
            pts[2 * i + 1] = std::round(y + h / 2 + std::sin(a) * h / 2 * r);
        }
        c.polygon(pts, 12);
    } else {
        c.rect(std::round(x), std::round(y), std::round(w), std::round(h));
    }
    c.fill(rim);
    c.rect(std::round(x + 2), std::round(y + 2), std::round(w - 4), std::round(h - 4));
    c.fill(fill);
    // The tab waits for the full box. Its rim overlaps the top edge by one pixel, so no gap shows
    // between them.
    if (!spiky && open >= 1) {
        c.rect(x + 8, y - 6, 30, 7);
        c.fill(rim);
        c.rect(x + 10, y - 4, 26, 5);
        c.fill(fill);
    }
}

void boxSheet(const std::string& path, const char* prefix, int frames, const Color& fill, const Color& rim,
              bool spiky) {
    AtlasBuilder atlas;
    for (int f = 0; f < frames; ++f) {
        Canvas c(kW, kH, true);
        // Six frames give 0.2, 0.4, 0.6, 0.8 and 1, and the cap holds the sixth at 1, so the
        // finished box lasts two frames.
        box(c, std::min(1.0, (f + 1.0) / (frames - 1)), fill, rim, spiky);
        atlas.add(AtlasBuilder::frameName(prefix, f), c);
    }
    atlas.writeSparrow(path);
}

void portrait(const std::string& path, const char* prefix, Figure f, bool leftSide) {
    AtlasBuilder atlas;
    Pose p;
    p.smile = 0.8;
    p.look = 0.5;
    for (int fr = 0; fr < 4; ++fr) {
        Canvas c(kW, kH, true);
        // Offsets of 24, 16, 8 and 0 pixels bring the head in from its own side: the left one
        // moves from x = 38 to 62.
        const double slide = (3 - fr) * 8 * (leftSide ? -1 : 1);
        const double cx = (leftSide ? 62 : kW - 62) + slide;
        FigurePainter::drawHead(c, std::round(cx), 44, 0.42, f, p);
        atlas.add(AtlasBuilder::frameName(prefix, fr), c);
    }
    atlas.writeSparrow(path);
}

} // namespace

void DialogueArt::write(const std::string& root) {
    const std::string dir = root + "/assets/shared/images/weeb/";
    boxSheet(dir + "pixelUI/dialogueBox-pixel", "Text Box Appear", 6, Color::hex(0xFFF4E8), Color::hex(0x3F2021),
             false);
    boxSheet(dir + "pixelUI/dialogueBox-senpaiMad", "SENPAI ANGRY IMPACT SPEECH", 6, Color::hex(0xFFE0D8),
             Color::hex(0x8A1A2A), true);
    boxSheet(dir + "pixelUI/dialogueBox-evil", "Spirit Textbox spawn", 13, Color::hex(0x1A0A12), Color::hex(0xC8102A),
             false);
    Figure senpai = Cast::senpai();
    portrait(dir + "senpaiPortrait", "Senpai Portrait Enter", senpai, true);
    portrait(dir + "bfPortrait", "Boyfriend portrait enter", Cast::boyfriend(), false);
    {
        Canvas hand(48, 40, true);
        hand.rect(6, 14, 26, 16);
        hand.fill(kInk);
        hand.rect(8, 16, 22, 12);
        hand.fill(Color::hex(0xF8D8BE));
        hand.rect(30, 16, 14, 6);
        hand.fill(kInk);
        // The finger's fill starts at x = 30, over the palm's right outline, so the two read as
        // one shape.
        hand.rect(30, 17, 12, 4);
        hand.fill(Color::hex(0xF8D8BE));
        hand.writePng(dir + "pixelUI/hand_textbox.png");
    }
    {
        Canvas face(100, 90, true);
        Pose p;
        p.eyes = EyeLook::Glow;
        p.mouth = 0.6;
        p.smile = -1;
        Figure s = Cast::spirit();
        FigurePainter::drawHead(face, 50, 48, 0.45, s, p);
        face.writePng(dir + "spiritFaceForward.png");
    }
    {
        AtlasBuilder atlas;
        Figure s = Cast::senpaiAngry();
        for (int f = 0; f < 20; ++f) {
            Canvas c(90, 80, true);
            Pose p = Choreography::pose(Action::Scared, f, 20, 1);
            // The shake changes side each frame and grows from 2 to 13.4 units, about 2 pixels at
            // scale 0.16.
            p.shakeX = (f % 2 ? -1 : 1) * (2 + f * 0.6);
            // The tint starts at zero, which the painter skips, and reaches its cap of 0.8 at
            // frame 18.
            p.tint = Color::hex(0xC8102A, std::min(0.8, f * 0.045));
            p.eyes = f > 10 ? EyeLook::Glow : EyeLook::Wide;
            FigurePainter::draw(c, 45, 78, 0.16, s, p);
            atlas.add(AtlasBuilder::frameName("Senpai Pre Explosion", f), c);
        }
        atlas.writeSparrow(dir + "senpaiCrazy");
    }
}

} // namespace assetgen
