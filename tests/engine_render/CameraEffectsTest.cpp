/*
 * Steps the camera's fade and flash by hand and checks the blended colour in rendered frames. Time
 * moves only through camera->update, so each screenshot belongs to an exact share of the effect's
 * duration.
 */
#include "PixelScene.h"

#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

namespace {

class CameraEffects : public test::PixelScene {};

TEST_F(CameraEffects, FadeReachesItsFullColourExactlyAtItsDuration) {
    engine::Group scene;
    auto sprite = scene.add(std::make_shared<engine::Sprite>(0, 0));
    sprite->makeGraphic(1280, 720, 0xFF0000FF);
    int completed = 0;
    camera->fade(0xFFFF0000, 1.0, false, [&] { ++completed; });
    // Steps of 0.25 are exact in binary, so four of them add up to exactly 1.0. After the first,
    // red should be near 64 and blue near 191.
    for (int frame = 1; frame <= 3; ++frame) {
        camera->update(0.25);
        const std::uint32_t pixel = render(scene).pixel(640, 360);
        // Red rises and blue falls with the fade's share of the duration.
        EXPECT_NEAR(engine::Color::red(pixel), 255 * 0.25 * frame, 2) << "frame " << frame;
        EXPECT_NEAR(engine::Color::blue(pixel), 255 * (1 - 0.25 * frame), 2) << "frame " << frame;
        EXPECT_EQ(completed, 0);
    }
    camera->update(0.25);
    EXPECT_EQ(completed, 1);
    const engine::Screenshot shot = render(scene);
    EXPECT_EQ(shot.pixel(640, 360), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(1279, 719), 0xFFFF0000u);
    // An update past the end must not call the callback again.
    camera->update(0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(render(scene).pixel(640, 360), 0xFFFF0000u); // the colour stays after a fade out
}

TEST_F(CameraEffects, FlashCoversTheViewAndFadesAway) {
    engine::Group scene;
    camera->bgColor = 0xFF000000;
    camera->flash(0xFFFFFFFF, 1.0);
    camera->update(0.5);
    // Halfway, white at half strength over black gives about 128.
    EXPECT_NEAR(engine::Color::green(render(scene).pixel(10, 10)), 128, 3);
    camera->update(0.5);
    EXPECT_EQ(render(scene).pixel(10, 10), 0xFF000000u);
}

} // namespace
