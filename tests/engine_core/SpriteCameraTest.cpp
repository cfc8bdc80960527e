/*
 * Checks sprite geometry, the quads sprites submit for drawing, and camera movement and effects,
 * all without a window. The drawing tests share a fixture that installs one default camera and a
 * renderer which only records; drawOn marks a camera as the one being drawn, lets the sprite draw
 * itself and returns the quad it submitted. Corners run from the top left over the top right and
 * bottom right to the bottom left. The current renderer and the drawing camera are global, so the
 * fixture clears both after each of its tests.
 */
#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Keeps every quad submitted.
struct RecordingRenderer : Renderer {
    void beginFrame() override {}
    void beginCamera(const Camera&) override {}
    void drawQuad(const DrawQuad& q) override { quads.push_back(q); }
    void endCamera(const Camera&) override {}
    void endFrame() override {}
    std::vector<DrawQuad> quads;
};

struct Drawing : ::testing::Test {
    void SetUp() override {
        G::cameras().reset(std::make_shared<Camera>());
        Renderer::setCurrent(&renderer);
    }
    void TearDown() override {
        // The renderer is a member of the fixture and dies with it, so the global pointer must not
        // outlast it.
        Renderer::setCurrent(nullptr);
        Camera::setDrawing(nullptr);
    }
    // The quad a sprite submits on a camera.
    DrawQuad drawOn(Sprite& s, const Camera& cam) {
        // Quads of earlier draws go first, so that the count below speaks of this draw alone.
        renderer.quads.clear();
        Camera::setDrawing(&cam);
        s.draw();
        Camera::setDrawing(nullptr);
        EXPECT_EQ(renderer.quads.size(), 1u);
        // A failed EXPECT does not stop the function, and front() on an empty vector would be
        // undefined.
        return renderer.quads.empty() ? DrawQuad{} : renderer.quads.front();
    }
    RecordingRenderer renderer;
};

// The tolerances are absolute: wider for positions, which run into the hundreds, than for texture
// coordinates, which stay within 0..1.
void expectCorner(const QuadVertex& v, double x, double y, double u, double vv) {
    EXPECT_NEAR(v.x, x, 1e-4);
    EXPECT_NEAR(v.y, y, 1e-4);
    EXPECT_NEAR(v.u, u, 1e-6);
    EXPECT_NEAR(v.v, vv, 1e-6);
}

} // namespace

TEST(SpriteGeometry, SetGraphicSizeThenUpdateHitbox) {
    Sprite s(10, 20);
    s.makeGraphic(200, 100);
    s.setGraphicSize(100);
    EXPECT_EQ(s.scale, Point(0.5, 0.5)) << "a 0 height keeps the aspect ratio";
    EXPECT_EQ(s.width, 200) << "only the scale changes";
    // The hit box becomes frame size times scale, 200 * 0.5 = 100 by 50. The offset is half the
    // difference, (200 - 100) / 2 = 50 and 25, and the origin is the centre of the unscaled frame.
    s.updateHitbox();
    EXPECT_EQ(s.width, 100);
    EXPECT_EQ(s.height, 50);
    EXPECT_EQ(s.offset, Point(50, 25));
    EXPECT_EQ(s.origin, Point(100, 50));
    s.setGraphicSize(0, 0);
    EXPECT_EQ(s.scale, Point(0.5, 0.5)) << "both sides below 1 change nothing";
    s.setGraphicSize(400, 50);
    EXPECT_EQ(s.scale, Point(2, 0.5));
    s.scale.set(-2, 1);
    s.updateHitbox();
    EXPECT_EQ(s.width, 400) << "the hit box takes the absolute scale";
}

TEST(SpriteGeometry, ScreenCenterMidpointAndCenterOffsets) {
    Sprite s;
    s.makeGraphic(100, 60);
    s.screenCenter();
    EXPECT_EQ(s.x, (G::width - 100) / 2.0);
    EXPECT_EQ(s.y, (G::height - 60) / 2.0);
    // Set to 0 so that centring on X alone shows whether y was touched.
    s.y = 0;
    s.screenCenter(Axes::X);
    EXPECT_EQ(s.y, 0);
    s.setPosition(10, 20);
    // Only the hit box shrinks; the frame stays 100 wide. The graphic midpoint is therefore 10 +
    // 50 = 60, the hit box midpoint 10 + 20 = 30.
    s.width = 40;
    EXPECT_EQ(s.getGraphicMidpoint(), Point(60, 50)) << "the centre of the frame, not the hit box";
    EXPECT_EQ(s.getMidpoint(), Point(30, 50));
    s.height = 30;
    s.centerOffsets();
    // Half of what the frame has over the hit box: (100 - 40) / 2 = 30 and (60 - 30) / 2 = 15.
    EXPECT_EQ(s.offset, Point(30, 15));
}

TEST(SpriteGeometry, MotionIntegratesVelocityAndAcceleration) {
    Sprite s;
    s.velocity.set(10, 0);
    s.acceleration.set(0, 100);
    for (int i = 0; i < 120; ++i) s.update(1.0 / 120);
    EXPECT_NEAR(s.x, 10, 1e-9);
    // The exact result of 100 / 2 * 1². Each step must move by the mean of its old and new speed;
    // moving by the new speed alone would end near 50.42.
    EXPECT_NEAR(s.y, 50, 1e-9);
    EXPECT_NEAR(s.velocity.y, 100, 1e-9);
    s.moves = false;
    // The velocity is still 10, so a whole second would carry x to 20 if moves were ignored.
    s.update(1);
    EXPECT_NEAR(s.x, 10, 1e-9);
}

TEST_F(Drawing, QuadFollowsOffsetScrollFactorAndScaleAboutOrigin) {
    auto cam = G::camera();
    cam->scroll.set(100, 50);
    Sprite s(300, 200);
    s.makeGraphic(40, 20, Color::WHITE, true);
    s.offset.set(5, 5);
    s.scrollFactor.set(0.5, 0);
    s.scale.set(2, 1);
    DrawQuad q = drawOn(s, *cam);
    // Anchor: 300 - 5 - 100 * 0.5 = 245, 200 - 5 - 0 = 195; width doubles about the centre (x 20).
    expectCorner(q.vertices[0], 245 - 20, 195, 0, 0);
    expectCorner(q.vertices[1], 245 + 60, 195, 1, 0);
    expectCorner(q.vertices[2], 245 + 60, 215, 1, 1);
    expectCorner(q.vertices[3], 245 - 20, 215, 0, 1);
}

TEST_F(Drawing, QuadAppliesFlipAngleClipTintAndAlpha) {
    auto cam = G::camera();
    Sprite s;
    s.makeGraphic(40, 20, Color::WHITE, true);
    s.flipX = true;
    DrawQuad q = drawOn(s, *cam);
    // A flip mirrors the positions and leaves the texture coordinates with their vertices, so
    // vertex 0 keeps (0, 0) but lands on the right.
    expectCorner(q.vertices[0], 40, 0, 0, 0);
    expectCorner(q.vertices[1], 0, 0, 1, 0);

    s.flipX = false;
    // With y pointing down, a clockwise quarter turn takes (dx, dy) to (-dy, dx): the corner at
    // (-20, -10) from the centre goes to (10, -20).
    s.angle = 90;
    q = drawOn(s, *cam);
    // Turned a quarter clockwise about (20, 10): the top-left corner goes to (30, -10).
    expectCorner(q.vertices[0], 30, -10, 0, 0);

    s.angle = 0;
    // The clip is in frame pixels: 10 to 20 of a width of 40 gives the u range 0.25 to 0.5, and
    // the quad shrinks with it.
    s.clipRect = Rect(10, 0, 10, 20);
    s.color = 0xFF8000;
    s.alpha = 2;
    q = drawOn(s, *cam);
    expectCorner(q.vertices[0], 10, 0, 0.25, 0);
    expectCorner(q.vertices[2], 20, 20, 0.5, 1);
    EXPECT_FLOAT_EQ(q.colorMultiply[0], 1);
    EXPECT_NEAR(q.colorMultiply[1], 128 / 255.0, 1e-6);
    EXPECT_FLOAT_EQ(q.colorMultiply[2], 0);
    EXPECT_FLOAT_EQ(q.colorMultiply[3], 1) << "alpha assignments stay within 0..1";
    // Compound assignment is clamped as well: 1 - 3 stops at 0.
    s.alpha -= 3;
    EXPECT_EQ(s.alpha, 0);

    s.clipRect = Rect(100, 100, 5, 5);
    // Drawn by hand, since drawOn expects exactly one quad.
    renderer.quads.clear();
    Camera::setDrawing(cam.get());
    s.draw();
    Camera::setDrawing(nullptr);
    EXPECT_TRUE(renderer.quads.empty()) << "an empty clip draws nothing";
}

TEST_F(Drawing, TrimmedAndRotatedFramesAndCameraZoom) {
    auto image = Graphic::make(100, 100, Color::WHITE, true);
    auto frames = FrameCollection::fromSparrow(image,
                                               R"(<TextureAtlas>
             <SubTexture name="t" x="10" y="20" width="30" height="40" frameX="-5" frameY="-6" frameWidth="50" frameHeight="60"/>
             <SubTexture name="r" x="50" y="0" width="40" height="30" rotated="true"/>
           </TextureAtlas>)",
                                               "test.xml");
    Sprite s;
    s.setFrames(frames);
    auto cam = std::make_shared<Camera>(0, 0, 200, 100);
    s.cameras = {cam};
    DrawQuad q = drawOn(s, *cam);
    // The negative frameX and frameY say that 5 and 6 pixels were trimmed from the left and top,
    // so the 30 x 40 region is drawn that far in. Its corner in the 100-pixel image is at 10, 20.
    expectCorner(q.vertices[0], 5, 6, 0.10, 0.20);
    expectCorner(q.vertices[2], 35, 46, 0.40, 0.60);

    s.animation.setFrameIndex(1);
    q = drawOn(s, *cam);
    // Upright 30 x 40; the stored region is turned a quarter clockwise.
    expectCorner(q.vertices[0], 0, 0, 0.90, 0.0);
    // The region covers x 50 to 90 and y 0 to 30 in the image. The upright top edge lies along its
    // right side, so moving right on screen moves down in the texture.
    expectCorner(q.vertices[1], 30, 0, 0.90, 0.30);
    expectCorner(q.vertices[3], 0, 40, 0.50, 0.0);

    cam->zoom = 2;
    q = drawOn(s, *cam);
    // Zoom doubles about the view centre (100, 50).
    expectCorner(q.vertices[0], -100, -50, 0.90, 0.0);
    // The far corner (30, 40) goes to 100 + (30 - 100) * 2 = -40 and 50 + (40 - 50) * 2 = 30.
    expectCorner(q.vertices[2], -40, 30, 0.50, 0.30);

    renderer.quads.clear();
    Camera::setDrawing(G::camera().get());
    s.draw();
    Camera::setDrawing(nullptr);
    EXPECT_TRUE(renderer.quads.empty()) << "not drawn on a camera it is not on";
}

TEST(CameraLogic, FollowLerpsTowardsTheTargetAndFocusOnCentres) {
    Camera cam(0, 0, 200, 100);
    auto target = std::make_shared<Object>(500, 300, 10, 10);
    cam.follow(target, FollowStyle::LOCKON, 0.25);
    cam.update(1.0 / 120);
    // Goal: midpoint (505, 305) minus half the view = (405, 255); a quarter of the way there.
    EXPECT_NEAR(cam.scroll.x, 405 * 0.25, 1e-9);
    EXPECT_NEAR(cam.scroll.y, 255 * 0.25, 1e-9);
    cam.follow(target, FollowStyle::LOCKON, 5);
    cam.update(1.0 / 120);
    EXPECT_EQ(cam.scroll, Point(405, 255)) << "a lerp above 1 snaps";
    target.reset();
    cam.update(1.0 / 120);
    EXPECT_EQ(cam.scroll, Point(405, 255));
    cam.focusOn({100, 100});
    // The point minus half the view: 100 - 100 = 0 and 100 - 50 = 50.
    EXPECT_EQ(cam.scroll, Point(0, 50));
    // A zoom of 0 stands for the default zoom instead of shrinking the view to nothing.
    cam.zoom = 0;
    EXPECT_EQ(cam.effectiveZoom(), Camera::defaultZoom);
}

TEST(CameraLogic, FadeAndFlashRunTheirCourseAndRespectForce) {
    Camera cam;
    int fades = 0, flashes = 0;
    cam.fade(Color::BLACK, 0.5, false, [&] { ++fades; });
    // Adds 100 where the first callback adds 1, so the count shows which of them ran.
    cam.fade(Color::RED, 0.1, false, [&] { fades += 100; }); // ignored without force
    for (int i = 0; i < 30; ++i) cam.update(1.0 / 120);
    EXPECT_NEAR(cam.fadeAlpha, 0.5, 1e-3);
    for (int i = 0; i < 30; ++i) cam.update(1.0 / 120);
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(cam.fadeAlpha, 1) << "a fade out stays covered";
    EXPECT_EQ(cam.fadeColor, Color::BLACK);
    // Forced, and running the other way: it starts covered in white and clears, so alpha ends at
    // 0. Its 10 on top of the earlier 1 makes 11.
    cam.fade(
        Color::WHITE, 0.25, true, [&] { fades += 10; }, true);
    for (int i = 0; i < 30; ++i) cam.update(1.0 / 120);
    EXPECT_EQ(fades, 11);
    EXPECT_EQ(cam.fadeAlpha, 0);

    cam.flash(Color::WHITE, 0.25, [&] { ++flashes; });
    EXPECT_EQ(cam.flashAlpha, 1);
    // 15 frames are 0.125 s, half of the flash.
    for (int i = 0; i < 15; ++i) cam.update(1.0 / 120);
    EXPECT_NEAR(cam.flashAlpha, 0.5, 1e-9);
    cam.flash(Color::RED, 1, {}, true);
    EXPECT_EQ(cam.flashColor, Color::RED);
    // One second is 120 frames; the extra one leaves room for rounding in the sum of the steps.
    for (int i = 0; i < 121; ++i) cam.update(1.0 / 120);
    EXPECT_EQ(flashes, 0) << "a forced flash replaces the callback of the one it cut short";
    EXPECT_EQ(cam.flashAlpha, 0);
}
