/*
 * Checks screen transitions at two levels. The pixel tests drive an overlay directly with update()
 * and measure how much of a white view it has turned black. The flow tests run a whole game on a
 * manual clock and watch when the current state changes and when the overlay substate goes away.
 * Both take their settings from one helper, where the sign of dy picks the sweep's direction.
 */
#include "PixelScene.h"

#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/render/TransitionOverlay.h"
#include "engine/render/TransitionableState.h"

namespace {

using engine::TransitionData;
using engine::TransitionOverlay;

// Black diamond-tile fade lasting the given number of seconds; a dy of 1 sweeps down and -1 sweeps
// up.
std::shared_ptr<TransitionData> fadeData(double duration, double dy) {
    auto data = std::make_shared<TransitionData>();
    data->color = 0xFF000000;
    data->duration = duration;
    data->direction.set(0, dy);
    data->tileData = {TransitionOverlay::kDiamondTile, 32, 32};
    // The region is 1792 x 1008 from (-200, -200), so it ends at (1592, 808) and overhangs the
    // 1280 x 720 view on each side.
    data->region.set(-200, -200, 1280 * 1.4, 720 * 1.4);
    return data;
}

class TransitionPixels : public test::PixelScene {
protected:
    // A skip raised in the base SetUp() only returns from that function, so it is tested again
    // here before the camera is used. The white background means that black pixels can come only
    // from the overlay.
    void SetUp() override {
        test::PixelScene::SetUp();
        if (IsSkipped()) return;
        engine::G::cameras().reset(camera);
        camera->bgColor = 0xFFFFFFFF;
    }

    // Share of black pixels in a band of rows.
    static double covered(const engine::Screenshot& shot, int top, int bottom) {
        // Samples every second pixel of every second row. Only exact opaque black counts, so a
        // half-faded pixel is uncovered. The band must hold at least one row, or the division is 0
        // / 0.
        int black = 0, all = 0;
        for (int y = top; y < bottom; y += 2)
            for (int x = 0; x < shot.width; x += 2, ++all)
                if (shot.pixel(x, y) == 0xFF000000u) ++black;
        return double(black) / all;
    }
};

TEST_F(TransitionPixels, GoingOutCoversTheScreenExactlyAtItsDuration) {
    int finished = 0;
    auto overlay = std::make_shared<TransitionOverlay>(*fadeData(1.0, 1), false, [&] { ++finished; });
    overlay->create();
    EXPECT_EQ(covered(render(*overlay), 0, 720), 0.0);

    overlay->update(0.5);
    const engine::Screenshot half = render(*overlay);
    EXPECT_GT(covered(half, 0, 100), 0.9); // the sweep runs top to bottom
    EXPECT_LT(covered(half, 620, 720), 0.2);

    // 0.5 + 0.49 leaves the sweep just short of its 1.0 s, so the callback must still be silent;
    // the next 0.01 s completes it.
    overlay->update(0.49);
    EXPECT_EQ(finished, 0);
    overlay->update(0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(covered(render(*overlay), 0, 720), 1.0);
    // Time past the end neither calls back again nor uncovers the view, which has to stay black
    // until the next screen takes over.
    overlay->update(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(covered(render(*overlay), 0, 720), 1.0);
}

TEST_F(TransitionPixels, ComingInStartsCoveredAndClears) {
    // The true argument makes this a coming-in overlay: it is already fully black before its first
    // update.
    auto overlay = std::make_shared<TransitionOverlay>(*fadeData(1.0, -1), true);
    overlay->create();
    EXPECT_EQ(covered(render(*overlay), 0, 720), 1.0);
    overlay->update(0.5);
    const engine::Screenshot half = render(*overlay);
    EXPECT_GT(covered(half, 0, 100), covered(half, 620, 720)); // clears from the bottom up
    overlay->update(0.5);
    EXPECT_EQ(covered(render(*overlay), 0, 720), 0.0);
}

TEST_F(TransitionPixels, WithoutTileArtTheRegionFadesAsAWhole) {
    auto data = fadeData(1.0, 1);
    data->tileData.asset.clear();
    TransitionOverlay overlay(*data, false);
    overlay.create();
    overlay.update(0.5);
    const engine::Screenshot shot = render(overlay);
    // Opposite corners match within one level halfway through, which a sweep would not give: it
    // would have one end dark while the other was still white.
    EXPECT_NEAR(engine::Color::red(shot.pixel(10, 10)), engine::Color::red(shot.pixel(1270, 710)), 1);
    overlay.update(0.5);
    EXPECT_EQ(render(overlay).pixel(640, 360), 0xFF000000u);
}

// Counts the updates that reach the screen itself, which shows whether an overlay is holding it
// back.
struct Screen : engine::TransitionableState {
    using engine::TransitionableState::TransitionableState;
    int updates = 0;
    void update(double elapsed) override {
        ++updates;
        engine::TransitionableState::update(elapsed);
    }
};

class TransitionFlow : public ::testing::Test {
protected:
    void SetUp() override { engine::Renderer::setCurrent(nullptr); }
    // The flags are static and outlive a game, so they are cleared even after a failed test;
    // otherwise the next test would lose its transition.
    void TearDown() override { engine::State::skipNextTransIn = engine::State::skipNextTransOut = false; }
};

TEST_F(TransitionFlow, SwitchWaitsForTheGoingOutTransitionAndTheNextScreenComesIn) {
    // The first argument is the coming-in transition and the second the going-out one, so this
    // screen appears at once and leaves over 0.5 s.
    auto first = std::make_shared<Screen>(nullptr, fadeData(0.5, 1));
    engine::Game game(1280, 720, [&] { return first; });
    game.setClock(std::make_shared<engine::ManualClock>());
    game.step();
    ASSERT_EQ(engine::G::state(), first);

    auto second = std::make_shared<Screen>(fadeData(0.25, -1), nullptr);
    engine::G::switchState(second);
    game.step();
    const int updatesBefore = first->updates;
    // The checks after 55 and 65 steps bracket the end of the 0.5 s transition, which is 60 steps
    // at 120 a second.
    for (int i = 0; i < 55; ++i) game.step();
    EXPECT_EQ(engine::G::state(), first);     // still going out
    EXPECT_EQ(first->updates, updatesBefore); // the screen waits under its overlay
    EXPECT_TRUE(first->transitioningOut());
    for (int i = 0; i < 10; ++i) game.step();
    ASSERT_EQ(engine::G::state(), second);
    EXPECT_NE(dynamic_cast<TransitionOverlay*>(second->subState().get()), nullptr);
    EXPECT_EQ(second->updates, 0); // not even once under its coming-in overlay
    for (int i = 0; i < 40; ++i) game.step();
    EXPECT_EQ(second->subState(), nullptr); // the coming-in overlay closed itself
    EXPECT_GT(second->updates, 0);
}

TEST_F(TransitionFlow, SkipFlagsSkipOnceAndClear) {
    auto first = std::make_shared<Screen>(nullptr, fadeData(0.5, 1));
    engine::Game game(1280, 720, [&] { return first; });
    game.setClock(std::make_shared<engine::ManualClock>());
    game.step();

    engine::State::skipNextTransOut = true;
    engine::State::skipNextTransIn = true;
    // The coming-in data gives skipNextTransIn something to suppress. The going-out data is for
    // the last switch below, which must be delayed by it.
    auto second = std::make_shared<Screen>(fadeData(0.25, -1), fadeData(0.5, 1));
    engine::G::switchState(second);
    game.step();
    EXPECT_EQ(engine::G::state(), second);  // no going-out transition
    EXPECT_EQ(second->subState(), nullptr); // no coming-in transition
    EXPECT_FALSE(engine::State::skipNextTransOut);
    EXPECT_FALSE(engine::State::skipNextTransIn);

    engine::G::switchState(std::make_shared<Screen>());
    game.step();
    EXPECT_EQ(engine::G::state(), second); // the flags were used up: this one goes out first
}

} // namespace
