#include "engine/render/TexturePage.h"

#include "PixelScene.h"

#include "engine/core/Color.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"
#include "engine/render/Text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::Graphic;
using engine::TexturePage;

// A width x height image whose every pixel differs from its neighbours, with translucent and
// transparent pixels among them (so filtering and premultiplying both show).
std::shared_ptr<Graphic> patterned(int width, int height, int seed) {
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = std::uint32_t((x * 73 + y * 151 + seed * 199) * 2654435761u);
            const std::uint32_t alpha = (x + y + seed) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 0x80 : 0xFF;
            argb.push_back(alpha << 24 | (v & 0xFFFFFF));
        }
    return test::imageOf(width, height, argb);
}

struct Box {
    int x, y, width, height;
};

bool overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TexturePagePacking, PlacesEachImageOnceWithItsEdgesRepeatedAroundItAndNoOverlap) {
    std::vector<std::shared_ptr<Graphic>> images;
    for (int i = 0; i < 12; ++i) images.push_back(patterned(10 + i * 7 % 23, 5 + i * 11 % 17, i));
    const std::vector<std::uint8_t> before = images[3]->pixels();
    images.push_back(images[0]); // listed twice: placed once
    images.push_back(Graphic::fromPixels(0, 0, {}));
    images.push_back(patterned(70, 8, 99)); // wider than a 64-pixel page
    const auto pages = TexturePage::pack(images, 64);
    ASSERT_GE(pages.size(), 1u);

    std::vector<Box> boxes;
    for (int i = 0; i < 12; ++i) {
        const Graphic& image = *images[size_t(i)];
        const Graphic::PagePlace* place = image.pagePlace();
        ASSERT_NE(place, nullptr) << i;
        const Graphic& page = *place->page;
        const int g = TexturePage::kGutter;
        const Box box{place->x - g, place->y - g, image.width() + 2 * g, image.height() + 2 * g};
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.x + box.width, page.width());
        ASSERT_LE(box.y + box.height, page.height());
        for (const Box& other : boxes) EXPECT_FALSE(place->page == pages[0] && overlaps(box, other)) << i;
        if (place->page == pages[0]) boxes.push_back(box);
        // The copy, and its gutter repeating the nearest edge pixel.
        for (int y = -g; y < image.height() + g; ++y)
            for (int x = -g; x < image.width() + g; ++x) {
                const int sx = std::clamp(x, 0, image.width() - 1), sy = std::clamp(y, 0, image.height() - 1);
                ASSERT_EQ(page.getPixel(place->x + x, place->y + y), image.getPixel(sx, sy))
                    << i << ": " << x << "," << y;
            }
    }
    EXPECT_EQ(images[3]->pixels(), before); // a generated image keeps its pixels
    EXPECT_EQ(images.back()->pagePlace(), nullptr);

    // Packing again leaves placed images where they are; a changed image leaves its page.
    EXPECT_TRUE(TexturePage::pack(images, 64).empty());
    images[1]->editPixels()[0] ^= 0xFF;
    images[1]->touch();
    EXPECT_EQ(images[1]->pagePlace(), nullptr);
}

TEST(TexturePagePacking, ImagesThatDoNotFitOnePageGoOnTheNext) {
    std::vector<std::shared_ptr<Graphic>> images;
    for (int i = 0; i < 6; ++i) images.push_back(patterned(28, 28, i));
    const auto pages = TexturePage::pack(images, 64); // two 32 x 32 boxes a row, two rows a page
    ASSERT_EQ(pages.size(), 2u);
    int onFirst = 0;
    for (const auto& image : images) {
        ASSERT_NE(image->pagePlace(), nullptr);
        onFirst += image->pagePlace()->page == pages[0];
    }
    EXPECT_EQ(onFirst, 4);
    EXPECT_LE(pages[1]->height(), 32); // trimmed to what it holds
}

TEST(TexturePagePacking, ChangingImagesTakeSpareRoomAndGiveItBack) {
    auto fixed = patterned(20, 20, 1);
    auto first = patterned(30, 10, 2);
    EXPECT_FALSE(TexturePage::placeChanging(first)); // no page with spare rows yet
    const auto pages = TexturePage::pack({fixed}, 128, 80);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->width(), 128);
    EXPECT_EQ(pages[0]->height(), 24 + 80);

    ASSERT_TRUE(TexturePage::placeChanging(first));
    EXPECT_EQ(first->pagePlace()->page, pages[0]);
    struct {
        int x, y;
    } const placed{first->pagePlace()->x, first->pagePlace()->y}; // not a copy, which would hold the room
    EXPECT_GE(placed.y - TexturePage::kGutter, 24);               // below the packed image
    EXPECT_EQ(pages[0]->getPixel(placed.x + 3, placed.y + 4), first->getPixel(3, 4));

    // A change that still fits stays in its room; the page shows the new pixels.
    first->replacePixels(28, 10, patterned(28, 10, 3)->pixels());
    EXPECT_EQ(first->pagePlace(), nullptr);
    ASSERT_TRUE(TexturePage::placeChanging(first));
    EXPECT_EQ(first->pagePlace()->x, placed.x);
    EXPECT_EQ(first->pagePlace()->y, placed.y);
    EXPECT_EQ(pages[0]->getPixel(placed.x + 5, placed.y + 6), first->getPixel(5, 6));

    // One that grows out of its room moves; the room goes to the next image that asks.
    first->replacePixels(60, 30, patterned(60, 30, 4)->pixels());
    ASSERT_TRUE(TexturePage::placeChanging(first));
    EXPECT_NE(first->pagePlace()->y, placed.y);
    auto second = patterned(30, 10, 5);
    ASSERT_TRUE(TexturePage::placeChanging(second));
    EXPECT_EQ(second->pagePlace()->x, placed.x);
    EXPECT_EQ(second->pagePlace()->y, placed.y);

    // Full rows: drawn from its own texture.
    auto large = patterned(100, 30, 6);
    EXPECT_FALSE(TexturePage::placeChanging(large));
    EXPECT_EQ(large->pagePlace(), nullptr);
    // A dead image gives its room back.
    const int freedX = second->pagePlace()->x;
    second.reset();
    auto third = patterned(30, 10, 7);
    ASSERT_TRUE(TexturePage::placeChanging(third));
    EXPECT_EQ(third->pagePlace()->x, freedX);
}

struct Look {
    double x, y, scaleX, scaleY, angle;
    bool flip;
    double alpha;
    engine::ColorValue color;
    bool clip;
};

// Sprites placed off the texel grid: where a pixel centre falls exactly on the edge between two
// texels, rounding may pick either, drawn from a page or not.
const Look kLooks[] = {
    {20.3125, 20.1875, 1, 1, 0, false, 1, engine::Color::WHITE, false},
    {120.3125, 20.1875, 6, 6, 0, false, 1, engine::Color::WHITE, false},
    {420.3125, 20.1875, 0.7, 0.7, 0, false, 1, engine::Color::WHITE, false},
    {520.3125, 40.1875, 3.3, 2.1, 0, true, 1, engine::Color::WHITE, false},
    {720.3125, 60.1875, 2.5, 2.5, 17, false, 0.6, 0xFF80C0FF, false},
    {20.3125, 300.1875, 4, 4, -33, true, 1, engine::Color::WHITE, true},
    {320.3125, 300.1875, 0.35, 0.5, 5, false, 1, engine::Color::WHITE, false},
    {620.3125, 300.1875, 5.5, 5.5, 0, false, 1, engine::Color::WHITE, true},
};

class TexturePagePixels : public test::PixelScene {
protected:
    // Draws the looks (and a grid cell, whose edges read the cells beside it on the page as on its
    // own) from their own textures and then from a page: returns the largest channel difference
    // and counts the pixels that differ. The page draws them in one call instead of one a sprite.
    int compare(bool smooth, int& differing) {
        engine::Group scene;
        std::vector<std::shared_ptr<Graphic>> images;
        int seed = smooth ? 20 : 0;
        for (const Look& look : kLooks) {
            auto image = patterned(24 + seed % 20 * 5, 18 + seed % 20 * 3, seed);
            ++seed;
            images.push_back(image);
            auto sprite = scene.add(std::make_shared<engine::Sprite>(look.x, look.y));
            sprite->loadGraphic(image);
            sprite->scale.set(look.scaleX, look.scaleY);
            sprite->angle = look.angle;
            sprite->antialiasing = smooth;
            sprite->flipX = sprite->flipY = look.flip;
            sprite->alpha = look.alpha;
            sprite->color = look.color;
            if (look.clip) sprite->clipRect = engine::Rect(3, 2, 13, 9);
        }
        auto sheet = patterned(40, 10, 42);
        images.push_back(sheet);
        auto animated = scene.add(std::make_shared<engine::Sprite>(900.3125, 300.1875));
        animated->loadGraphic(sheet, true, 10, 10);
        animated->animation.add("cell", {2});
        animated->animation.play("cell");
        animated->scale.set(7.5, 7.5);
        animated->antialiasing = smooth;

        const engine::Screenshot own = render(scene);
        EXPECT_EQ(renderer()->drawCallsLastFrame(), int(images.size()));
        EXPECT_EQ(TexturePage::pack(images).size(), 1u);
        const engine::Screenshot paged = render(scene);
        EXPECT_EQ(renderer()->drawCallsLastFrame(), 1);
        int worst = 0;
        differing = 0;
        for (int y = 0; y < own.height; ++y)
            for (int x = 0; x < own.width; ++x) {
                const int distance = test::colorDistance(own.pixel(x, y), paged.pixel(x, y));
                differing += distance > 0;
                worst = std::max(worst, distance);
            }
        return worst;
    }
};

TEST_F(TexturePagePixels, NearestFilteredImagesDrawTheSamePixelsFromAPage) {
    int differing = 0;
    EXPECT_EQ(compare(false, differing), 0);
}

// Linear filtering weighs the same texels; the weights may round one level apart.
TEST_F(TexturePagePixels, LinearFilteredImagesDrawWithinOneLevelFromAPage) {
    int differing = 0;
    EXPECT_LE(compare(true, differing), 1);
    EXPECT_LT(differing, 200);
}

// A text drawn from a page's spare rows shows the pixels it shows on its own, shares the call of
// the image drawn before it, and shows its new pixels after a change.
TEST_F(TexturePagePixels, TextsDrawFromTheSpareRowsAndFollowTheirChanges) {
    engine::Group scene;
    auto image = patterned(30, 20, 3);
    auto sprite = scene.add(std::make_shared<engine::Sprite>(40.3125, 40.1875));
    sprite->loadGraphic(image);
    sprite->scale.set(3, 3);
    auto text = scene.add(std::make_shared<engine::Text>(100, 200, 0, "Score: 100", 24));
    text->setBorderStyle(engine::BorderStyle::Outline, 0xFF000000, 2);
    text->color = 0xFFFFC000;
    text->alpha = 0.7;
    auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<std::shared_ptr<Graphic>> pages = TexturePage::pack({image}, 1024, 128);
        ASSERT_EQ(pages.size(), 1u);
        const engine::Screenshot paged = render(scene);
        EXPECT_EQ(renderer()->drawCallsLastFrame(), 1);
        image->setPagePlace({});
        text->graphic()->setPagePlace({});
        const engine::Screenshot own = render(scene);
        EXPECT_EQ(renderer()->drawCallsLastFrame(), 2);
        int differing = 0;
        for (int y = 0; y < own.height; ++y)
            for (int x = 0; x < own.width; ++x) differing += own.pixel(x, y) != paged.pixel(x, y);
        EXPECT_EQ(differing, 0);
    };
    expectSame("first drawn");
    // Changed after the page's texture went up: only the text's room is uploaded again.
    const std::vector<std::shared_ptr<Graphic>> pages = TexturePage::pack({image}, 1024, 128);
    render(scene);
    text->setText("Score: 98765");
    const engine::Screenshot changed = render(scene);
    EXPECT_EQ(renderer()->drawCallsLastFrame(), 1);
    image->setPagePlace({});
    text->graphic()->setPagePlace({});
    const engine::Screenshot own = render(scene);
    int differing = 0;
    for (int y = 0; y < own.height; ++y)
        for (int x = 0; x < own.width; ++x) differing += own.pixel(x, y) != changed.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A page's opaque image that covers much of the view is still drawn without blending, and a
// translucent one is still blended.
TEST_F(TexturePagePixels, AnImageKeepsItsOwnOpacityOnItsPage) {
    engine::Group scene;
    auto back = test::imageOf(2, 2, {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0});
    auto glass = test::imageOf(1, 1, {0x80FF0000});
    auto under = scene.add(std::make_shared<engine::Sprite>(0, 0));
    under->loadGraphic(back);
    under->scale.set(640, 360);
    under->updateHitbox();
    auto over = scene.add(std::make_shared<engine::Sprite>(0, 0));
    over->loadGraphic(glass);
    over->scale.set(1280, 720);
    over->updateHitbox();
    const engine::Screenshot own = render(scene);
    TexturePage::pack({back, glass});
    const engine::Screenshot paged = render(scene);
    EXPECT_EQ(own.pixel(10, 10), paged.pixel(10, 10));
    EXPECT_EQ(own.pixel(1000, 600), paged.pixel(1000, 600));
    EXPECT_NE(paged.pixel(10, 10), 0xFFFF0000u); // blended over the picture under it
}

} // namespace
