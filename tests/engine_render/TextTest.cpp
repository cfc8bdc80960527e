/*
 * Checks the text rasteriser on raw images, then the Text sprite built on it. The raster tests
 * compare a styled image with a plain one of the same string, using the plain one as a mask of
 * where the glyphs are, or measure line counts, sizes and the leftmost ink. The sprite test counts
 * rasterisations to see that unchanged text costs nothing.
 */
#include "engine/render/Text.h"

#include "engine/core/Color.h"
#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::BorderStyle;
using engine::TextAlign;
using engine::TextFormat;
using engine::TextImage;
using engine::TextRasterizer;

// Outside the image counts as transparent, so callers can look at neighbours past the edge without
// checks of their own.
int alphaAt(const TextImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.rgba[(size_t(y) * image.width + x) * 4 + 3];
}

// Unlike alphaAt this has no range check, so x and y must lie inside the image.
std::uint32_t colorAt(const TextImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
    return engine::Color::fromRGB(p[0], p[1], p[2], p[3]);
}

// Leftmost column with any coverage, -1 when none.
int leftmostInk(const TextImage& image) {
    // Columns are the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y)
            if (alphaAt(image, x, y) > 0) return x;
    return -1;
}

TextFormat format(int size = 32) {
    TextFormat f;
    f.size = size;
    f.color = engine::Color::WHITE;
    return f;
}

TEST(TextRaster, OutlineSurroundsEveryGlyphPixelWithTheBorderColour) {
    TextFormat plain = format();
    TextFormat outlined = plain;
    outlined.borderStyle = BorderStyle::Outline;
    outlined.borderColor = 0xFFFF0000;
    outlined.borderSize = 2;
    const TextImage glyphs = TextRasterizer::rasterize("HI", plain);
    const TextImage image = TextRasterizer::rasterize("HI", outlined);
    // The two images are compared at equal coordinates below, which makes sense only if the border
    // leaves the size and glyph positions alone.
    ASSERT_EQ(glyphs.width, image.width);
    ASSERT_EQ(glyphs.height, image.height);
    int borderPixels = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Full glyph coverage must show the pure text colour, so the fill has to lie over the
            // border.
            if (alphaAt(glyphs, x, y) == 255) {
                EXPECT_EQ(colorAt(image, x, y), 0xFFFFFFFFu) << x << "," << y;
                continue;
            }
            if (alphaAt(glyphs, x, y) > 0) continue; // anti-aliased glyph edge: a blend
            // The border is stamped at 1 and 2 pixels in the eight directions.
            bool solidNeighbour = false, inkNear = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int a = alphaAt(glyphs, x + dx, y + dy);
                    // True for offsets on a row, column or diagonal: (2, 2) counts, (2, 1) does
                    // not. The search goes one pixel further than the border so that inkNear
                    // leaves some slack.
                    const bool stamped =
                        std::abs(dx) <= 2 && std::abs(dy) <= 2 && (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy));
                    if (stamped && a == 255) solidNeighbour = true;
                    if (a > 0) inkNear = true;
                }
            // A pixel reached by a stamp from a solid glyph pixel must be pure border colour, and
            // one with no ink within 3 pixels must be empty. Pixels between the two cases are not
            // judged, as they may be partly covered.
            if (solidNeighbour) {
                ++borderPixels;
                EXPECT_EQ(colorAt(image, x, y), 0xFFFF0000u) << x << "," << y;
            }
            if (!inkNear) {
                EXPECT_EQ(alphaAt(image, x, y), 0) << x << "," << y;
            }
        }
    }
    // Keeps the test from passing when no border pixel was ever examined.
    EXPECT_GT(borderPixels, 20);
}

TEST(TextRaster, ShadowFallsDownAndRight) {
    TextFormat shadowed = format();
    shadowed.borderStyle = BorderStyle::Shadow;
    shadowed.borderColor = 0xFF0000FF;
    shadowed.borderSize = 3;
    const TextImage glyphs = TextRasterizer::rasterize("I", format());
    const TextImage image = TextRasterizer::rasterize("I", shadowed);
    int checked = 0;
    for (int y = 0; y + 3 < image.height; ++y)
        for (int x = 0; x + 3 < image.width; ++x)
            if (alphaAt(glyphs, x, y) == 255 && alphaAt(glyphs, x + 3, y + 3) == 0) {
                EXPECT_EQ(colorAt(image, x + 3, y + 3), 0xFF0000FFu);
                ++checked;
            }
    EXPECT_GT(checked, 0);
}

TEST(TextRaster, FieldWidthWrapsAndAlignsLines) {
    TextFormat f = format(20);
    const TextImage single = TextRasterizer::rasterize("one two three", f);
    EXPECT_EQ(TextRasterizer::layoutLines("one two three", f).size(), 1u);
    EXPECT_EQ(TextRasterizer::layoutLines("one\ntwo", f).size(), 2u);

    // Half the one-line width cannot hold all three words, so the text must wrap. The image then
    // takes the width of the field, not of its longest line.
    f.fieldWidth = single.width / 2;
    EXPECT_GE(TextRasterizer::layoutLines("one two three", f).size(), 2u);
    EXPECT_EQ(TextRasterizer::rasterize("one two three", f).width, int(f.fieldWidth));

    f.fieldWidth = 400;
    int ink[3];
    const TextAlign aligns[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        f.alignment = aligns[i];
        ink[i] = leftmostInk(TextRasterizer::rasterize("abc", f));
    }
    EXPECT_LT(ink[0], 2 + 4);
    // Centring leaves half of the free space on the left, right alignment all of it. If the ink
    // starts at 2 and at 362, the centred text must start at 182, give or take a pixel.
    EXPECT_NEAR(ink[1] - ink[0], (ink[2] - ink[0]) / 2.0, 1.0);
    EXPECT_GT(ink[2], 300);
}

TEST(TextRaster, EmptyTextAndMissingFontStillGiveAnImage) {
    std::vector<std::string> traces;
    engine::setTraceHook([&](const std::string& line) { traces.push_back(line); });
    TextFormat f = format(16);
    const TextImage empty = TextRasterizer::rasterize("", f);
    EXPECT_GT(empty.width, 0);
    EXPECT_GT(empty.height, 0);
    f.font = "assets/fonts/no-such-font.ttf";
    const TextImage fallback = TextRasterizer::rasterize("abc", f);
    // Also fails when nothing was drawn, since leftmostInk then returns -1.
    EXPECT_GT(leftmostInk(fallback), 0);
    // The hook refers to the local traces vector, so it must be removed before the test ends.
    engine::setTraceHook({});
    EXPECT_FALSE(traces.empty());
}

TEST(TextRaster, FieldWidthThatIsNoFiniteNumberFitsTheText) {
    const TextImage fitted = TextRasterizer::rasterize("two words", format(16));
    // Infinity and NaN have no int value, so they must be caught before the width becomes an image
    // size. The result has to match the default format byte for byte.
    for (double width : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        TextFormat f = format(16);
        f.fieldWidth = width;
        const TextImage image = TextRasterizer::rasterize("two words", f);
        EXPECT_EQ(image.width, fitted.width) << width;
        EXPECT_EQ(image.height, fitted.height) << width;
        EXPECT_EQ(image.rgba, fitted.rgba) << width;
    }
}

TEST(TextSprite, RasterisesAgainOnlyWhenSomethingChanges) {
    engine::Text text(0, 0, 0, "score", 16);
    // Later counts are relative to this one, so the test does not depend on how many
    // rasterisations construction takes.
    const int first = text.rasterCount();
    EXPECT_GT(text.width, 0);
    // Neither setting an equal string nor an explicit regenerate may do the work again.
    text.setText("score");
    text.regenerate();
    EXPECT_EQ(text.rasterCount(), first);

    const double narrow = text.width;
    text.setText("score: 1000");
    EXPECT_EQ(text.rasterCount(), first + 1);
    EXPECT_GT(text.width, narrow); // measured at once

    text.setFormat("", 24, 0xFFFF0000, "center", BorderStyle::Outline, 0xFF000000);
    EXPECT_EQ(text.rasterCount(), first + 2); // one rasterisation for the whole format
    text.regenerate();
    EXPECT_EQ(text.rasterCount(), first + 2);

    // A plain assignment, so the sprite has to notice the change itself when drawn.
    text.color = 0xFF00FF00; // the text colour, picked up at the next draw
    text.draw();
    EXPECT_EQ(text.rasterCount(), first + 3);
    // The corner must stay transparent: the new colour goes to the glyphs and not to the
    // background.
    EXPECT_EQ(text.graphic()->getPixel(0, 0) & 0xFF000000u, 0u);
}

} // namespace
