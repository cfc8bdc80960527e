// The wave shader on the graphics card: a striped test sprite drawn with and without it.
#include "GlScene.h"
#include "characters/WiggleEffect.h"

#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Four 16 px wide columns: red, green, blue, white, 64 px high.
std::shared_ptr<engine::Graphic> stripes() {
    const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto& c = colours[x / 16];
            pixels.insert(pixels.end(), {c[0], c[1], c[2], 255});
        }
    return engine::Graphic::fromPixels(64, 64, std::move(pixels));
}

TEST(WavePixelTest, ShaderShiftsTheSpritesPixels) {
    GlScene* scene = GlScene::get();
    if (!scene) GTEST_SKIP() << "no OpenGL 3.3 context here (run with SDL_VIDEODRIVER=offscreen under Mesa)";

    auto sprite = std::make_shared<engine::Sprite>(100, 100);
    sprite->loadGraphic(stripes());
    sprite->antialiasing = false;

    const engine::Screenshot plain = scene->render(*sprite);
    ASSERT_EQ(plain.pixel(108, 110), 0xFFFF0000u);
    ASSERT_EQ(plain.pixel(124, 110), 0xFF00FF00u);

    // A new effect shifts nothing.
    WiggleEffect wave;
    sprite->shader = wave.shader();
    const engine::Screenshot still = scene->render(*sprite);
    EXPECT_EQ(still.pixel(108, 110), 0xFFFF0000u);
    EXPECT_EQ(still.pixel(124, 110), 0xFF00FF00u);

    // A steady quarter-texture shift (no frequency, the sine at its peak) reads one column further right.
    wave.set_effectType(WiggleEffectType::DREAMY);
    wave.set_waveFrequency(0);
    wave.set_waveSpeed(1);
    wave.set_waveAmplitude(0.25);
    wave.update(M_PI / 2);
    const engine::Screenshot shifted = scene->render(*sprite);
    EXPECT_EQ(shifted.pixel(108, 110), 0xFF00FF00u);
    EXPECT_EQ(shifted.pixel(124, 110), 0xFF0000FFu);
    EXPECT_EQ(shifted.pixel(140, 150), 0xFFFFFFFFu);

    // The colour comes out unchanged: the sprite's tint and alpha do not apply.
    sprite->color = 0xFF000000;
    sprite->alpha = 0.5;
    const engine::Screenshot untinted = scene->render(*sprite);
    EXPECT_EQ(untinted.pixel(108, 110), 0xFF00FF00u);

    // A wave over the rows bends the columns: rows differ from each other.
    sprite->color = engine::Color::WHITE;
    sprite->alpha = 1;
    wave.set_waveFrequency(12);
    wave.set_waveAmplitude(0.1);
    const engine::Screenshot bent = scene->render(*sprite);
    int changed = 0;
    for (int y = 100; y < 164; ++y)
        for (int x = 100; x < 152; ++x) changed += bent.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(changed, 200);
}

} // namespace
