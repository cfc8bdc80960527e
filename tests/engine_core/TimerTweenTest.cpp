/*
 * Steps timers, tweens and flickers in fixed frames of 1/120 s and checks on which frame each one
 * acts. The managers are global, so the fixture empties them before and after each of its tests.
 * frames() raises the frame number first, then updates timers, tweens and flickers in that order,
 * so a callback reads the number of the frame it runs in, starting with 1. The easing curves need
 * no managers and are compared with their formulas at 0, 0.5 and 1.
 */
#include "engine/core/Ease.h"
#include "engine/core/Flicker.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;

namespace {
constexpr double FRAME = 1.0 / 120;

struct Managers : ::testing::Test {
    void SetUp() override {
        G::timers().clear();
        G::tweens().clear();
        Flicker::clearAll();
    }
    // Endless timers and persisting tweens would otherwise live on into the next test, with
    // callbacks that refer to locals already gone.
    void TearDown() override { SetUp(); }
    // Steps the global managers a number of 1/120 s frames, as the game does after each update.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            G::timers().update(FRAME);
            G::tweens().update(FRAME);
            Flicker::updateAll(FRAME);
        }
    }
    int frame = 0;
};
} // namespace

TEST_F(Managers, TimerFiresOnTheExactFrameOfEachLoop) {
    std::vector<int> firedAt;
    auto timer = Timer::start(
        0.25, [&](Timer&) { firedAt.push_back(frame); }, 3);
    frames(29);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_NEAR(timer->progress(), 29.0 / 30, 1e-9);
    frames(100);
    // 0.25 s is 30 frames. Thirty additions of 1/120 need not give exactly 0.25 in floating point,
    // yet no loop may slip to the next frame.
    EXPECT_EQ(firedAt, (std::vector<int>{30, 60, 90}));
    EXPECT_TRUE(timer->finished);
    EXPECT_EQ(timer->loopsLeft(), 0);
    EXPECT_EQ(G::timers().size(), 0u);
}

TEST_F(Managers, TimerLoopsForeverPausesResetsAndCancels) {
    int count = 0;
    // A loop count of 0 repeats without end: 600 frames are 5 s, which makes 10 firings at 0.5 s.
    auto timer = Timer::start(
        0.5, [&](Timer&) { ++count; }, 0);
    frames(600);
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(timer->finished);
    // A paused timer gathers no time but can be resumed.
    timer->active = false;
    frames(120);
    EXPECT_EQ(count, 10);
    timer->active = true;
    // Starts over with a new interval of 1 s, so nothing may fire for 119 frames and the 120th
    // fires.
    timer->reset(1);
    frames(119);
    EXPECT_EQ(count, 10);
    frames(1);
    EXPECT_EQ(count, 11);
    timer->cancel();
    frames(240);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(G::timers().size(), 0u);
}

TEST_F(Managers, TimerCallbackMayChangeTheNextIntervalAndOwnerDeathStopsIt) {
    std::vector<int> firedAt;
    auto owner = std::make_shared<Sprite>();
    auto timer = std::make_shared<Timer>();
    timer->owner = owner;
    timer->run(
        0.1,
        [&](Timer& t) {
            firedAt.push_back(frame);
            // Takes effect from the next loop: the first firing comes after 12 frames, the later
            // ones 24 apart, at 36 and 60.
            t.time = 0.2;
        },
        0);
    frames(60);
    EXPECT_EQ(firedAt, (std::vector<int>{12, 36, 60}));
    // The test still holds the pointer, so it is the destroyed state of the owner that stops the
    // timer, not its disappearance.
    owner->destroy();
    frames(60);
    EXPECT_EQ(firedAt.size(), 3u);
    EXPECT_EQ(G::timers().size(), 0u);
}

TEST_F(Managers, TweenReachesItsTargetOnTheExactFrameAndCompletesOnce) {
    auto sprite = std::make_shared<Sprite>();
    sprite->alpha = 0;
    sprite->y = 100;
    int completions = 0, lastCompleteFrame = -1;
    TweenOptions options;
    options.onComplete = [&](Tween&) {
        ++completions;
        lastCompleteFrame = frame;
    };
    Tween::tween(sprite, {{"alpha", 1}, {"y", 50}}, 0.5, options);
    frames(30);
    EXPECT_NEAR(sprite->alpha, 0.5, 1e-9);
    EXPECT_NEAR(sprite->y, 75, 1e-9);
    frames(30);
    // An exact comparison: the last step has to land on the target itself, not merely close to it.
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_EQ(sprite->y, 50);
    // Runs on past the end to show that the completion is not repeated and the tween has left the
    // manager.
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lastCompleteFrame, 60);
    EXPECT_EQ(G::tweens().size(), 0u);
}

TEST_F(Managers, TweenCapturesStartValuesAfterItsDelay) {
    auto sprite = std::make_shared<Sprite>();
    TweenOptions options;
    options.startDelay = 0.25;
    Tween::tween(sprite, {{"x", 100}}, 0.25, options);
    frames(10);
    sprite->x = 50; // changed during the delay: the tween starts from here
    frames(20);
    // The delay of 30 frames has just run out and the tween has not moved yet. It then goes from
    // 50 to 100, so 15 of its 30 frames give 75; starting from the original 0 would give 50.
    EXPECT_EQ(sprite->x, 50);
    frames(15);
    EXPECT_NEAR(sprite->x, 75, 1e-9);
    frames(15);
    EXPECT_EQ(sprite->x, 100);
}

TEST_F(Managers, TweenTypesPingPongLoopPersistAndZeroDuration) {
    auto a = std::make_shared<Sprite>();
    TweenOptions ping;
    ping.type = TweenType::PINGPONG;
    Tween::tween(a, {{"x", 10}}, 0.25, ping);
    // The first 30 frames run to 10 and the next 30 back to 0, with 5 halfway on the return.
    frames(30);
    EXPECT_EQ(a->x, 10);
    frames(15);
    EXPECT_NEAR(a->x, 5, 1e-9);
    frames(15);
    EXPECT_EQ(a->x, 0);

    G::tweens().clear();
    auto looped = std::make_shared<Sprite>();
    int loops = 0;
    TweenOptions loop;
    loop.type = TweenType::LOOPING;
    loop.onComplete = [&](Tween&) { ++loops; };
    Tween::tween(looped, {{"x", 8}}, 0.25, loop);
    // Two and a half loops: onComplete runs at the end of each full one, and the third stands
    // halfway to 8.
    frames(75);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(looped->x, 4, 1e-9) << "each loop starts again from the captured start";

    // A looping tween does not leave by itself and would upset the size check that follows.
    G::tweens().clear();
    auto b = std::make_shared<Sprite>();
    TweenOptions persist;
    persist.type = TweenType::PERSIST;
    auto kept = Tween::tween(b, {{"y", 4}}, 0.1, persist);
    // Twice the duration, so the tween has had time to leave if it were going to.
    frames(24);
    EXPECT_TRUE(kept->finished);
    EXPECT_EQ(G::tweens().size(), 1u) << "a persisting tween stays with the manager";

    G::tweens().clear();
    auto c = std::make_shared<Sprite>();
    int done = 0;
    TweenOptions instant;
    instant.onComplete = [&](Tween&) { ++done; };
    // A zero duration ends on the first step: the target value is set and the completion runs
    // once, with no division by the duration.
    Tween::tween(c, {{"angle", 90}}, 0, instant);
    frames(1);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(done, 1);
}

TEST_F(Managers, TweenEndsQuietlyWhenItsTargetGoesAndCanBeCancelled) {
    int completions = 0;
    TweenOptions options;
    options.onComplete = [&](Tween&) { ++completions; };
    {
        // The block drops the only pointer the test holds. The tween must not keep its target
        // alive, or it would run to the end and count a completion.
        auto gone = std::make_shared<Sprite>();
        Tween::tween(gone, {{"x", 100}}, 0.5, options);
        frames(10);
    }
    auto destroyed = std::make_shared<Sprite>();
    Tween::tween(destroyed, {{"x", 100}}, 0.5, options);
    frames(10);
    // Here the object still exists but is destroyed, which has to end the tween just as quietly.
    destroyed->destroy();
    auto cancelled = std::make_shared<Sprite>();
    Tween::tween(cancelled, {{"x", 100}}, 0.5, options);
    frames(10);
    Tween::cancelTweensOf(cancelled.get());
    // Longer than any of these tweens, so one that survived would have completed by now.
    frames(120);
    EXPECT_EQ(completions, 0);
    // A cancelled tween leaves the value where it stands: 10 of 60 frames on the way to 100, about
    // 16.67.
    EXPECT_NEAR(cancelled->x, 100.0 * 10 / 60, 1e-9);
    EXPECT_EQ(G::tweens().size(), 0u);
}

TEST_F(Managers, NumColorAndAngleTweens) {
    double seen = -1;
    // Has no target; the current value goes to the callback on each step. seen starts at -1,
    // outside the range, so a callback that was never called shows.
    Tween::num(0, 8, 0.5, {}, [&](double v) { seen = v; });
    auto sprite = std::make_shared<Sprite>();
    Tween::color(sprite, 0.5, 0xFF000000, 0x00FFFFFF);
    Tween::angle(sprite, -90, 90, 0.5);
    frames(30);
    EXPECT_NEAR(seen, 4, 1e-9);
    // Halfway between black and transparent white, channel by channel, alpha going into alpha.
    for (int channel : {Color::red(sprite->color), Color::green(sprite->color), Color::blue(sprite->color)})
        EXPECT_NEAR(channel, 127.5, 0.5);
    // The colour channels are whole numbers, so the halfway alpha may be one step of 1/255 off.
    EXPECT_NEAR(sprite->alpha, 0.5, 1.0 / 255);
    EXPECT_NEAR(sprite->angle, 0, 1e-9);
}

TEST(Ease, EachCurveMatchesItsFormulaAtTheEndsAndMiddle) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* name;
        EaseFunction fn;
        double atHalf;
    };
    // Power curves give 0.5 to the nth power for In and one minus that for Out. The smooth In and
    // Out curves use one half of the full curve, scaled to 0..1: 2 * f(0.25) and 2 * f(0.75) - 1.
    // Not every middle lies where one expects: backIn dips to about -0.088, and elasticInOut
    // passes slightly above 0.5.
    const Case cases[] = {
        {"linear", Ease::linear, 0.5},
        {"quadIn", Ease::quadIn, 0.25},
        {"quadOut", Ease::quadOut, 0.75},
        {"quadInOut", Ease::quadInOut, 0.5},
        {"cubeIn", Ease::cubeIn, 0.125},
        {"cubeOut", Ease::cubeOut, 0.875},
        {"cubeInOut", Ease::cubeInOut, 0.5},
        {"quartIn", Ease::quartIn, 0.0625},
        {"quartOut", Ease::quartOut, 0.9375},
        {"quartInOut", Ease::quartInOut, 0.5},
        {"quintIn", Ease::quintIn, 0.03125},
        {"quintOut", Ease::quintOut, 0.96875},
        {"quintInOut", Ease::quintInOut, 0.5},
        {"sineIn", Ease::sineIn, 1 - std::cos(pi / 4)},
        {"sineOut", Ease::sineOut, std::sin(pi / 4)},
        {"sineInOut", Ease::sineInOut, 0.5},
        {"circIn", Ease::circIn, 1 - std::sqrt(0.75)},
        {"circOut", Ease::circOut, std::sqrt(0.75)},
        {"circInOut", Ease::circInOut, 0.5},
        {"expoIn", Ease::expoIn, std::pow(2, -5)},
        {"expoOut", Ease::expoOut, 1 - std::pow(2, -5)},
        {"expoInOut", Ease::expoInOut, 0.5},
        {"backIn", Ease::backIn, 0.125 * (2.70158 - 2 * 1.70158)},
        {"backOut", Ease::backOut, 1 - 0.125 * (2.70158 - 2 * 1.70158)},
        {"bounceOut", Ease::bounceOut, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {"bounceIn", Ease::bounceIn, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
        {"smoothStepInOut", Ease::smoothStepInOut, 0.5},
        {"smoothStepIn", Ease::smoothStepIn, 2 * (0.0625 * (3 - 0.5))},
        {"smoothStepOut", Ease::smoothStepOut, 2 * (0.5625 * (3 - 1.5)) - 1},
        {"smootherStepInOut", Ease::smootherStepInOut, 0.5},
        {"elasticIn", Ease::elasticIn, -std::pow(2, -5) * std::sin((-0.5 - 0.1) * 2 * pi / 0.4)},
        {"elasticOut", Ease::elasticOut, std::pow(2, -5) * std::sin((0.5 - 0.1) * 2 * pi / 0.4) + 1},
        {"elasticInOut", Ease::elasticInOut, std::sin(-0.1 * 2 * pi / 0.45) * 0.5 + 1},
    };
    for (const auto& c : cases) {
        // The bare formula of expoIn, 2 to the power 10 * (t - 1), gives about 0.001 at 0, far
        // outside this tolerance, so a curve has to meet its ends properly.
        EXPECT_NEAR(c.fn(0), 0, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(0.5), c.atHalf, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(1), 1, 1e-9) << c.name;
        // byName must return the very same function. EaseFunction therefore has to stay
        // comparable; a std::function would not compile here.
        EXPECT_EQ(Ease::byName(c.name), c.fn) << c.name;
    }
    // An unknown name gives null, which a caller has to check before calling it.
    EXPECT_EQ(Ease::byName("noSuchEase"), nullptr);
}

TEST_F(Managers, FlickerBlinksForItsDurationThenSettles) {
    auto sprite = std::make_shared<Sprite>();
    int done = 0;
    Flicker::flicker(sprite, 0.5, 0.1, false, true, [&] { ++done; });
    // The sprite is hidden by the call itself, before any frame has passed. After that it toggles
    // each 0.1 s, which is 12 frames.
    EXPECT_FALSE(sprite->visible);
    frames(12);
    EXPECT_TRUE(sprite->visible);
    frames(12);
    EXPECT_FALSE(sprite->visible);
    Flicker::flicker(sprite, 5, 0.1, true, false); // no restart: the first flicker goes on
    frames(36);
    // 12 + 12 + 36 = 60 frames are the 0.5 s of the first flicker. Had the second call taken over,
    // its 5 s would still be running.
    EXPECT_FALSE(Flicker::isFlickering(sprite.get()));
    // The end visibility passed to the first call decides this, whichever way the last toggle
    // went.
    EXPECT_FALSE(sprite->visible);
    EXPECT_EQ(done, 1);
}

TEST_F(Managers, TweenStepAdvancesEveryTweenBeforeAnyCompletionRuns) {
    // Two tweens that end in the same step: the first one's completion already sees the second
    // at its end value, and a tween started from a completion waits for the next step.
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    double bSeenByA = -1;
    std::shared_ptr<Sprite> c = std::make_shared<Sprite>();
    TweenOptions first;
    first.onComplete = [&](Tween&) {
        bSeenByA = b->x;
        // Adds to the manager while it is inside its update, so the new tween must not disturb the
        // step in progress.
        Tween::tween(c, {{"x", 10}}, 0);
    };
    Tween::tween(a, {{"x", 5}}, 0.25, first);
    Tween::tween(b, {{"x", 7}}, 0.25);
    frames(30);
    // Completions run only after all tweens have advanced. Running them in the same pass would
    // show b one frame behind, at 7 * 29 / 30, about 6.77.
    EXPECT_EQ(bSeenByA, 7);
    EXPECT_EQ(c->x, 0) << "a tween started by a completion starts on the next step";
    frames(1);
    EXPECT_EQ(c->x, 10);

    // A completion that cancels another tween ending in the same step keeps it from completing.
    G::tweens().clear();
    int secondDone = 0;
    // Declared empty first because the cancelling callback captures it by reference and is written
    // before the tween exists.
    std::shared_ptr<Tween> second;
    TweenOptions cancelling;
    cancelling.onComplete = [&](Tween&) { second->cancel(); };
    TweenOptions counted;
    counted.onComplete = [&](Tween&) { ++secondDone; };
    // Added before the tween it cancels, so its completion is the first to run; both end on frame
    // 12.
    Tween::tween(a, {{"y", 1}}, 0.1, cancelling);
    second = Tween::tween(b, {{"y", 1}}, 0.1, counted);
    frames(12);
    EXPECT_EQ(secondDone, 0);
    EXPECT_EQ(G::tweens().size(), 0u);
}
