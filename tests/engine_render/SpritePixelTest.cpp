/*
 * Draws sprites through the real renderer and checks the captured pixels. For placement,
 * expectPlacement sets up a sprite from a Placement, renders it, and compares the frame with
 * expectedPixel, which works out the same picture on the CPU by mapping window pixels back into
 * the image. The remaining tests sample chosen pixels for filtering, camera layering and clipping,
 * and texture updates, or read the renderer's draw call count.
 */
#include "PixelScene.h"

#include "engine/core/Color.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <cmath>
#include <numbers>

namespace {

using engine::Color;

// Eight different opaque colours, so a flipped, turned or shifted image puts a wrong colour on the
// pixel instead of passing by chance. Since none of them is 0, expectedPixel can use 0 to mean
// undecided.
const std::vector<std::uint32_t> kCells = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                           0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF808080};
constexpr int kImageW = 4, kImageH = 2;

// The angle is in degrees, and the one scroll factor serves both axes.
struct Placement {
    const char* name;
    double x, y, offsetX, offsetY, scaleX, scaleY, angle;
    bool flipX, flipY;
    double scrollFactor = 1;
};

// What the frame should show at a window pixel: the image cell the pixel centre maps back to,
// black outside, or 0 when the centre lies too close to a cell edge to call.
std::uint32_t expectedPixel(const Placement& p, const engine::Camera& cam, int sx, int sy) {
    // Undoes the camera zoom about the view centre. The 0.5 takes the pixel's centre, which is
    // where the GPU samples.
    const double cx = cam.width / 2.0, cy = cam.height / 2.0, z = cam.effectiveZoom();
    const double vx = cx + (sx + 0.5 - cx) / z, vy = cy + (sy + 0.5 - cy) / z;
    const double originX = kImageW / 2.0, originY = kImageH / 2.0;
    // The sprite's centre in view space, about which scale and angle act. The offset is
    // subtracted: x 300 with offset 40 and no scroll gives 300 - 40 + 2 = 262.
    const double ax = p.x - p.offsetX - cam.scroll.x * p.scrollFactor + originX;
    const double ay = p.y - p.offsetY - cam.scroll.y * p.scrollFactor + originY;
    // Turns back by the negated angle, then divides by the scale, the reverse of the drawing
    // order. At 90 degrees and scale 20, a pixel 30 below the centre gives fx = 30 / 20 + 2 = 3.5,
    // the last column: a positive angle turns clockwise on screen.
    const double r = -p.angle * std::numbers::pi / 180;
    const double dx = vx - ax, dy = vy - ay;
    double fx = (dx * std::cos(r) - dy * std::sin(r)) / p.scaleX + originX;
    double fy = (dx * std::sin(r) + dy * std::cos(r)) / p.scaleY + originY;
    // Mirrors inside the image, after the turn and scale are undone, so a flip does not move the
    // sprite: fx 0.5 becomes 3.5.
    if (p.flipX) fx = kImageW - fx;
    if (p.flipY) fy = kImageH - fy;
    // Measured in image cells, so at scale 20 it leaves out 1.6 window pixels on each side of a
    // cell edge, where rounding on the GPU may pick either neighbour.
    const double margin = 0.08;
    const bool nearEdge = std::abs(fx - std::round(fx)) < margin || std::abs(fy - std::round(fy)) < margin;
    if (nearEdge) return 0;
    if (fx < 0 || fy < 0 || fx >= kImageW || fy >= kImageH) return Color::BLACK;
    return kCells[size_t(int(fy) * kImageW + int(fx))];
}

class SpritePixels : public test::PixelScene {
protected:
    // Draws the placement and compares every pixel around it with the computed image.
    void expectPlacement(const Placement& p) {
        engine::Group scene;
        auto sprite = scene.add(std::make_shared<engine::Sprite>(p.x, p.y));
        sprite->loadGraphic(test::imageOf(kImageW, kImageH, kCells));
        sprite->offset.set(p.offsetX, p.offsetY);
        sprite->scale.set(p.scaleX, p.scaleY);
        sprite->angle = p.angle;
        sprite->flipX = p.flipX;
        sprite->flipY = p.flipY;
        sprite->scrollFactor.set(p.scrollFactor, p.scrollFactor);
        const engine::Screenshot shot = render(scene);
        int compared = 0, wrong = 0;
        for (int y = 0; y < shot.height; y += 1) {
            for (int x = 0; x < shot.width; x += 1) {
                const std::uint32_t want = expectedPixel(p, *camera, x, y);
                if (want == 0) continue;
                // Black where black is expected is not counted, so compared stays 0 if the sprite
                // is off screen. A stray coloured pixel outside the sprite still goes on to the
                // comparison and fails.
                if (want == Color::BLACK && shot.pixel(x, y) == Color::BLACK) continue;
                ++compared;
                if (test::colorDistance(shot.pixel(x, y), want) > 2) {
                    // Prints the first three mismatches only, as a misplaced sprite can give
                    // thousands; the total is still checked below.
                    if (++wrong <= 3)
                        ADD_FAILURE() << p.name << ": pixel (" << x << ", " << y << ") is " << std::hex
                                      << shot.pixel(x, y) << ", expected " << want;
                }
            }
        }
        EXPECT_GT(compared, 0) << p.name;
        EXPECT_EQ(wrong, 0) << p.name;
    }
};

TEST_F(SpritePixels, PositionOffsetScaleAngleAndFlipLandOnTheRightPixels) {
    const Placement cases[] = {
        {"plain", 100, 50, 0, 0, 1, 1, 0, false, false},
        {"scaled about the centre", 300, 200, 0, 0, 20, 10, 0, false, false},
        {"offset", 300, 200, 40, -25, 20, 10, 0, false, false},
        {"quarter turn", 600, 300, 0, 0, 20, 20, 90, false, false},
        {"thirty degrees", 600, 300, 0, 0, 30, 30, 30, false, false},
        {"flipped x", 300, 200, 0, 0, 20, 20, 0, true, false},
        {"flipped y", 300, 200, 0, 0, 20, 20, 0, false, true},
        {"flipped and turned", 500, 400, 10, 10, 16, 24, -45, true, true},
    };
    for (const Placement& p : cases) expectPlacement(p);
}

TEST_F(SpritePixels, CameraZoomAndScrollFactorPlaceTheSpriteAboutTheViewCentre) {
    camera->zoom = 0.9;
    camera->scroll.set(100, 50);
    // Scroll moves the sprite by 100 * 0.9 = 90, so its centre is at 400 - 90 + 2 = 312 in the
    // view. Zoom about x 640 then puts it at 640 + (312 - 640) * 0.9 = 344.8, while zoom about the
    // left edge would give 280.8.
    expectPlacement({"zoom 0.9, scroll factor 0.9", 400, 300, 0, 0, 20, 20, 0, false, false, 0.9});
    camera->zoom = 1.25;
    // The scroll of (100, 50) is still set, and factor 0 has to cancel it.
    expectPlacement({"zoom 1.25, scroll factor 0", 500, 300, 0, 0, 10, 10, 0, false, false, 0});
}

TEST_F(SpritePixels, NearestFilteringKeepsTexelsLinearBlendsThem) {
    // One black and one white texel stretched to 200 x 100 pixels.
    for (bool smooth : {false, true}) {
        engine::Group scene;
        auto sprite = scene.add(std::make_shared<engine::Sprite>());
        sprite->loadGraphic(test::imageOf(2, 1, {0xFF000000, 0xFFFFFFFF}));
        // With the origin at the corner the sprite grows right and down from its position,
        // covering x 200 to 400 and y 100 to 200; row 150 runs through its middle.
        sprite->origin.set(0, 0);
        sprite->scale.set(100, 100);
        sprite->setPosition(200, 100);
        sprite->antialiasing = smooth;
        camera->bgColor = 0xFF0000FF;
        const engine::Screenshot shot = render(scene);
        for (int x = 205; x < 395; x += 7) {
            // Texel space: 0..2 across the sprite; texel centres at 0.5 and 1.5.
            const double u = (x + 0.5 - 200) / 100;
            int want = u < 1 ? 0 : 255;
            // Linear filtering blends between the texel centres and holds the end colours beyond
            // them. At x 296, u is 0.965: nearest gives 0, linear gives 0.465 * 255, about 119.
            if (smooth) want = int(std::lround(std::clamp(u - 0.5, 0.0, 1.0) * 255));
            const int got = Color::red(shot.pixel(x, 150));
            EXPECT_NEAR(got, want, smooth ? 3 : 0) << (smooth ? "linear" : "nearest") << " at x " << x;
        }
    }
}

TEST_F(SpritePixels, TransparentHudCameraDrawsOverTheGameCamera) {
    auto hud = std::make_shared<engine::Camera>();
    hud->bgColor = 0x00000000;
    camera->bgColor = 0xFFFF0000;
    engine::Group scene;
    auto world = scene.add(std::make_shared<engine::Sprite>(100, 100));
    world->makeGraphic(50, 50, 0xFF00FF00);
    world->cameras = {camera};
    auto label = scene.add(std::make_shared<engine::Sprite>(120, 120));
    label->makeGraphic(50, 50, 0xFF0000FF);
    label->cameras = {hud};
    // The HUD camera comes second, and its background has zero alpha, so it must leave the first
    // camera's picture in place. The sprites overlap from 120 to 150, where the HUD one has to
    // win.
    const engine::Screenshot shot = render(scene, {camera, hud});
    EXPECT_EQ(shot.pixel(10, 10), 0xFFFF0000u);   // game camera's background shows through
    EXPECT_EQ(shot.pixel(105, 105), 0xFF00FF00u); // world sprite not cleared by the HUD
    EXPECT_EQ(shot.pixel(130, 130), 0xFF0000FFu); // HUD sprite on top
    EXPECT_EQ(shot.pixel(110, 140), 0xFF00FF00u);
}

TEST_F(SpritePixels, CameraPlacedInTheGameAreaShowsOnlyItsOwnRectangle) {
    // Covers x 200 to 599 and y 100 to 399. The blue sprite reaches far past it on all sides, so
    // the points just outside the rectangle stay black only if drawing is clipped to the camera.
    auto inset = std::make_shared<engine::Camera>(200, 100, 400, 300);
    inset->bgColor = 0xFFFF0000;
    engine::Group scene;
    auto wide = scene.add(std::make_shared<engine::Sprite>(-1000, -1000));
    wide->makeGraphic(3000, 3000, 0xFF0000FF);
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->makeGraphic(50, 50, 0xFF00FF00);
    wide->cameras = sprite->cameras = {inset};
    const engine::Screenshot shot = render(scene, {inset});
    EXPECT_EQ(shot.pixel(210, 110), 0xFF00FF00u); // world (0, 0) is the camera's corner
    EXPECT_EQ(shot.pixel(260, 160), 0xFF0000FFu);
    EXPECT_EQ(shot.pixel(599, 399), 0xFF0000FFu);
    for (auto [x, y] : {std::pair{199, 110}, {210, 99}, {600, 300}, {300, 400}, {0, 0}, {1279, 719}})
        EXPECT_EQ(shot.pixel(x, y), 0xFF000000u) << x << "," << y; // nothing outside the camera
}

TEST_F(SpritePixels, OneAtlasSceneDrawsInOneBatch) {
    engine::Group scene;
    auto atlas = test::imageOf(kImageW, kImageH, kCells);
    for (int i = 0; i < 500; ++i) {
        // Rows of 40, 13 rows in all, which keeps the sprites within the 1280 x 720 frame. They
        // share one Graphic, so no texture change has to split the batch.
        auto s = scene.add(std::make_shared<engine::Sprite>(i % 40 * 30, i / 40 * 50));
        s->loadGraphic(atlas);
        s->scale.set(5, 5);
    }
    render(scene);
    EXPECT_EQ(renderer()->drawCallsLastFrame(), 1);
}

TEST_F(SpritePixels, ChangedPixelsAreUploadedAgain) {
    engine::Group scene;
    auto image = test::imageOf(1, 1, {0xFFFF0000});
    auto sprite = scene.add(std::make_shared<engine::Sprite>(10, 10));
    sprite->loadGraphic(image);
    sprite->scale.set(10, 10);
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFFFF0000u);
    // Same Graphic object with new contents, given as R, G, B, A bytes: this is opaque blue. A
    // renderer that kept its first upload would still show red.
    image->replacePixels(1, 1, {0, 0, 255, 255});
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFF0000FFu);
}

} // namespace
