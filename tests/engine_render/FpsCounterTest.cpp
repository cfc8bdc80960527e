#include "engine/render/FpsCounter.h"

#include <gtest/gtest.h>

namespace {

TEST(FpsCounter, CountsTheFramesAGameSteppedWhileItWasNotDrawn) {
    // A game stepping 120 frames a second that draws only once a second.
    engine::FpsCounter counter;
    counter.steppedTo(0, 0.0);
    EXPECT_EQ(counter.text(), "FPS: 1");
    counter.steppedTo(120, 1.0);
    EXPECT_EQ(counter.text(), "FPS: 120");
    counter.steppedTo(240, 2.0);
    EXPECT_EQ(counter.currentFPS(), 120);
    // Drawn every frame at 60 a second.
    for (long long f = 241; f <= 300; ++f) counter.steppedTo(f, 2.0 + double(f - 240) / 60.0);
    EXPECT_EQ(counter.currentFPS(), 60);
    // A long pause counts only what fits in the last second.
    counter.steppedTo(1'000'300, 1000.0);
    EXPECT_LE(counter.currentFPS(), 4096);
    EXPECT_NEAR(counter.currentFPS(), 1002, 3);
}

TEST(FpsCounter, AFrameCountedAsSteppedIsNotCountedAgainWhenItIsDrawn) {
    // A runner counts every step; the window then draws one of those frames and reports it too.
    engine::FpsCounter counter;
    for (long long f = 0; f <= 240; ++f) counter.steppedTo(f, double(f) / 120.0);
    EXPECT_EQ(counter.currentFPS(), 120);
    counter.steppedTo(240, 2.0);
    counter.steppedTo(240, 2.0);
    EXPECT_EQ(counter.currentFPS(), 120);
}

} // namespace
