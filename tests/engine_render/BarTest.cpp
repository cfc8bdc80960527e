/*
 * Checks how a bar turns a value into a percentage, a filled length and finally pixels. The first
 * tests need no renderer: they set the value directly or let the bar read a named field of a
 * parent object, then ask for the numbers. The last one draws a half-full bar in both horizontal
 * directions and compares a row of the screenshot pixel by pixel.
 */
#include "engine/render/Bar.h"

#include "PixelScene.h"

#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <cmath>

namespace {

using engine::Bar;
using engine::BarFillDirection;

TEST(BarValue, PercentOfTheRangeAndEmptyRanges) {
    struct Case {
        double min, max, value, percent;
    };
    const Case cases[] = {
        {0, 100, 50, 50}, {0, 2, 1, 50}, {0, 2, 5, 100},
        {0, 2, -1, 0},    {5, 5, 5, 0}, // an empty range is an empty bar, not a division by zero
        {10, 0, 3, 0},                  // max below min likewise
        {0, 2, NAN, 0},                 // a value that is not a number keeps the bar where it was
    };
    for (const Case& c : cases) {
        // With no parent and an empty field name, the value comes only from setValue.
        Bar bar(0, 0, BarFillDirection::LEFT_TO_RIGHT, 100, 10, nullptr, "", c.min, c.max);
        bar.setValue(c.value);
        EXPECT_DOUBLE_EQ(bar.percent(), c.percent) << c.min << ".." << c.max << " value " << c.value;
        // Matters for the NAN case: the stored value has to stay a finite number.
        EXPECT_TRUE(std::isfinite(bar.value()));
        EXPECT_GE(bar.filledPixels(), 0);
    }
}

struct Player : engine::Basic {
    double health = 1;
};

TEST(BarValue, ReadsTheParentsFieldByNameEveryUpdate) {
    engine::Reflection::declare<Player>("BarTestPlayer").field("health", &Player::health);
    auto player = std::make_shared<Player>();
    // Health 1 in the range 0..2 is 50 percent, and it is read on construction, before any update.
    Bar bar(0, 0, BarFillDirection::RIGHT_TO_LEFT, 600, 20, player, "health", 0, 2);
    EXPECT_DOUBLE_EQ(bar.percent(), 50);
    player->health = 1.5;
    // The changed field shows after an update: 1.5 of 2 is 75 percent.
    bar.update(0.01);
    EXPECT_DOUBLE_EQ(bar.percent(), 75);

    // A plain numeric field works too, and a parent that is gone leaves the value alone.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->alpha = 0.25;
    // Alpha runs from 0 to 1, so with this range 0.25 reads as 25 percent, right after setParent.
    bar.setRange(0, 1);
    bar.setParent(sprite, "alpha");
    EXPECT_DOUBLE_EQ(bar.percent(), 25);
    sprite.reset();
    bar.update(0.01);
    EXPECT_DOUBLE_EQ(bar.percent(), 25);
}

TEST(BarValue, DivisionsStepTheFilledLength) {
    Bar bar(0, 0, BarFillDirection::LEFT_TO_RIGHT, 200, 10, nullptr, "", 0, 100);
    bar.setValue(50);
    EXPECT_EQ(bar.filledPixels(), 100);
    // Half of three divisions is 1.5, and partial steps are dropped: one step of 200 / 3 rounds to
    // 67 pixels.
    bar.numDivisions = 3;
    EXPECT_EQ(bar.filledPixels(), 67); // one of three steps of 66.7 pixels
    bar.numDivisions = 1000;
    // 33.33 percent of 1000 divisions is 333 whole steps of 0.2 pixels, 66.6 in all, again 67.
    bar.setValue(33.33);
    EXPECT_EQ(bar.filledPixels(), 67);
}

class BarPixels : public test::PixelScene {};

TEST_F(BarPixels, HalfFullBarFillsHalfItsLengthFromTheStartSide) {
    const engine::ColorValue empty = 0xFFFF0000, fill = 0xFF00FF00;
    for (BarFillDirection direction : {BarFillDirection::LEFT_TO_RIGHT, BarFillDirection::RIGHT_TO_LEFT}) {
        engine::Group scene;
        auto bar = scene.add(std::make_shared<Bar>(100, 100, direction, 200, 20, nullptr, "", 0, 10));
        bar->createFilledBar(empty, fill);
        bar->setValue(5);
        const engine::Screenshot shot = render(scene);
        const bool fromLeft = direction == BarFillDirection::LEFT_TO_RIGHT;
        for (int x = 100; x < 300; ++x) {
            // The bar covers x 100 to 299, so half of it ends at 200: the fill is 100..199 from
            // the left, or 200..299 from the right.
            const bool filled = fromLeft ? x < 200 : x >= 200;
            ASSERT_EQ(shot.pixel(x, 110), filled ? fill : empty) << "x " << x;
        }
        // One pixel beyond each end is still the black background, so the bar is exactly 200 wide.
        EXPECT_EQ(shot.pixel(99, 110), 0xFF000000u);
        EXPECT_EQ(shot.pixel(300, 110), 0xFF000000u);
    }
}

} // namespace
