/*
 * Drives a Game one step at a time on a hand-moved clock and checks the order in which a frame
 * does its work. States, substates and services append to one shared event list, and each test
 * compares that list with the expected sequence. A first step brings up the initial state; tests
 * then clear the list so that it holds only the frames they mean to look at. The game, its current
 * state and the timing flag are reached through the global G, so the fixture sets them up anew for
 * each test. Drawing is checked in the same way, through a renderer that writes a log.
 */
#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/GameService.h"
#include "engine/core/Graphic.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Reflection.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"
#include "engine/core/State.h"
#include "engine/core/SubState.h"
#include "engine/core/Timer.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all the logging classes, so entries from different objects keep their true order.
std::vector<std::string> events;

class LoggingState : public State {
public:
    explicit LoggingState(std::string n = "A") : name(std::move(n)) { events.push_back(name + ".construct"); }
    void create() override { events.push_back(name + ".create"); }
    void update(double elapsed) override {
        events.push_back(name + ".update");
        State::update(elapsed);
        // Runs after the base update, so a request made here comes at the end of the state's own
        // update.
        if (onUpdate) onUpdate();
    }
    void destroy() override {
        events.push_back(name + ".destroy");
        // Called before the base class tears down, which lets a test look at global lists at the
        // moment the old state starts to go.
        if (onDestroy) onDestroy();
        State::destroy();
    }
    std::string name;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};

class LoggingSub : public SubState {
public:
    void create() override { events.emplace_back("sub.create"); }
    void update(double elapsed) override {
        events.emplace_back("sub.update");
        SubState::update(elapsed);
    }
};

class OrderService : public GameService {
public:
    void preUpdate(double) override { events.emplace_back("service.pre"); }
    void postUpdate(double) override { events.emplace_back("service.post"); }
    void onStateSwitch() override { events.emplace_back("service.switch"); }
};

struct GameFixture : ::testing::Test {
    void SetUp() override {
        events.clear();
        // The flag is global and outlives a Game, and one test below changes it, so it is set
        // before each game is built.
        G::fixedTimestep = true;
        clock = std::make_shared<ManualClock>();
        game = std::make_unique<Game>(1280, 720, [] { return std::make_shared<LoggingState>("A"); });
        game->setClock(clock);
    }
    void TearDown() override { game.reset(); }
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Game> game;
};

} // namespace

TEST_F(GameFixture, SwitchIsDeferredAndDestroysTheOldStateBeforeCreatingTheNew) {
    game->step();
    auto a = std::static_pointer_cast<LoggingState>(G::state());
    a->onUpdate = [] {
        // The new state is constructed as the argument, before the request is made, so
        // "B.construct" is logged inside A's update although B is not created until the next step.
        G::switchState(std::make_shared<LoggingState>("B"));
        events.emplace_back("after request");
    };
    // The list covers both steps that follow: the first makes the request, and the second destroys
    // A, creates B and already updates B.
    events.clear();
    game->step();
    EXPECT_EQ(G::state(), a) << "the switch waits for the next frame";
    a->onUpdate = nullptr;
    game->step();
    std::vector<std::string> expected = {"A.update",  "B.construct", "after request",
                                         "A.destroy", "B.create",    "B.update"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(std::static_pointer_cast<LoggingState>(G::state())->name, "B");
}

TEST_F(GameFixture, SwitchClearsTimersAndRunsServicesInFrameOrder) {
    auto service = std::make_shared<OrderService>();
    game->addService(service);
    game->step();
    bool fired = false;
    // Ten seconds cannot pass in one step, so the timer disappears because of the switch and not
    // by running out.
    Timer::start(10, [&](Timer&) { fired = true; });
    EXPECT_EQ(G::timers().size(), 1u);
    events.clear();
    G::switchState(std::make_shared<LoggingState>("B"));
    game->step();
    EXPECT_EQ(G::timers().size(), 0u);
    // The service hears of the switch after the old state is destroyed and before the new one is
    // created; its pre and post calls then enclose the update of that same frame.
    std::vector<std::string> expected = {"B.construct", "A.destroy", "service.switch", "B.create",
                                         "service.pre", "B.update",  "service.post"};
    EXPECT_EQ(events, expected);
}

TEST_F(GameFixture, TweensStepBeforeTheStateAndAreDroppedBeforeASwitch) {
    game->step();
    auto a = std::static_pointer_cast<LoggingState>(G::state());
    auto sprite = std::make_shared<Sprite>();
    TweenOptions options;
    options.onComplete = [](Tween&) { events.emplace_back("tween.complete"); };
    double xSeenByUpdate = -1;
    a->onUpdate = [&] { xSeenByUpdate = sprite->x; };
    // One step is 1/120 s, a sixtieth of the 0.5 s duration, so x moves by 12/60 = 0.2 in each
    // step and arrives after 60.
    Tween::tween(sprite, {{"x", 12}}, 0.5, options);
    events.clear();
    game->step();
    EXPECT_NEAR(xSeenByUpdate, 12.0 / 60, 1e-9) << "the update sees the tween's step of its own frame";
    for (int i = 0; i < 59; ++i) game->step();
    // The first 59 steps log one update each and fill indices 0 to 58. Step 60 logs the completion
    // at 59 and then the update at 60.
    EXPECT_EQ(events[59], "tween.complete");
    EXPECT_EQ(events[60], "A.update") << "the completion runs before the state's update of the frame";
    EXPECT_EQ(xSeenByUpdate, 12);

    // A tween still running when the screen changes never completes, and is gone before the old
    // screen's destroy runs.
    a->onUpdate = nullptr;
    auto left = std::make_shared<Sprite>();
    // The same options are used again, so a completion of this tween would log the same event that
    // is counted below.
    Tween::tween(left, {{"x", 12}}, 0.5, options);
    game->step();
    // Starts at a value the list cannot have here, so a 0 shows that the destroy callback ran and
    // found no tweens.
    std::size_t tweensAtDestroy = 99;
    a->onDestroy = [&] { tweensAtDestroy = G::tweens().size(); };
    G::switchState(std::make_shared<LoggingState>("B"));
    events.clear();
    // 120 steps are a full second, twice the tween's duration. x stays at the 0.2 it had after its
    // single step.
    for (int i = 0; i < 120; ++i) game->step();
    EXPECT_EQ(tweensAtDestroy, 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tween.complete"), 0);
    EXPECT_EQ(left->x, 12.0 / 60);
}

TEST_F(GameFixture, SubStateBlocksParentUpdateUnlessPersistent) {
    game->step();
    auto a = std::static_pointer_cast<LoggingState>(G::state());
    auto sub = std::make_shared<LoggingSub>();
    a->openSubState(sub);
    events.clear();
    game->step();
    // The request made outside an update opens after the parent's update this frame.
    EXPECT_EQ(events, (std::vector<std::string>{"A.update", "sub.create", "sub.update"}));
    events.clear();
    game->step();
    EXPECT_EQ(events, (std::vector<std::string>{"sub.update"}));
    // With this set the parent is updated first and the substate after it; without it the open
    // substate alone is updated.
    a->persistentUpdate = true;
    events.clear();
    game->step();
    EXPECT_EQ(events, (std::vector<std::string>{"A.update", "sub.update"}));
    // The close takes effect in the next step, where the substate is destroyed without another
    // update.
    sub->close();
    events.clear();
    game->step();
    EXPECT_EQ(events, (std::vector<std::string>{"A.update"}));
    EXPECT_EQ(a->subState(), nullptr);
    EXPECT_TRUE(sub->destroyed());
}

TEST_F(GameFixture, ElapsedFollowsTheFixedStepFlagAndIsCapped) {
    game->step();
    clock->advance(0.05);
    game->step();
    // The clock moved by 0.05 s, but under the fixed flag the frame still counts as 1/120 s.
    EXPECT_DOUBLE_EQ(G::elapsed, 1.0 / 120);
    G::fixedTimestep = false;
    clock->advance(0.05);
    game->step();
    // The clock now stands at 0.1 s and yet 0.05 is measured, so the reading is also renewed in
    // steps that use the fixed length.
    EXPECT_DOUBLE_EQ(G::elapsed, 0.05);
    // Three seconds in one frame are cut to the limit, so a long stall does not reach the states
    // as one huge step.
    clock->advance(3);
    game->step();
    EXPECT_DOUBLE_EQ(G::elapsed, Game::maxElapsed);
    G::fixedTimestep = true;
}

TEST_F(GameFixture, RunPacesFramesToTheCapAndIgnoresNonPositiveCaps) {
    struct QuitAfter : GameService {
        explicit QuitAfter(Game& g) : game(g) {}
        void postUpdate(double) override {
            // The frame in progress is not yet in frameCount here, hence the + 1: the request
            // falls in the tenth frame and the count ends at 10.
            if (game.frameCount() + 1 >= 10) game.requestQuit(3);
        }
        Game& game;
    };
    game->addService(std::make_shared<QuitAfter>(*game));
    game->setFrameRateCap(60);
    game->setFrameRateCap(0);
    game->setFrameRateCap(-5);
    EXPECT_DOUBLE_EQ(game->frameRateCap(), 60);
    int exits = 0;
    game->onExit.add([&] { ++exits; });
    // The code given to requestQuit is what run returns. Waiting moves the manual clock forward,
    // so the loop is paced without real time passing.
    EXPECT_EQ(game->run(), 3);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(game->frameCount(), 10);
    // Nine paced gaps of 1/60 s between ten frames (the last frame does not wait).
    EXPECT_NEAR(clock->now(), 9.0 / 60, 1e-9);
}

TEST_F(GameFixture, ResetStateMakesAFreshInstanceOfTheSameClass) {
    // Ties the class to the name that classNameOf gives back below.
    Reflection::declare<LoggingState>("LoggingState");
    game->step();
    // Holding the old state keeps its memory in use, so a new object at the same address cannot
    // confuse the comparison, and its destroyed flag can still be read.
    auto first = G::state();
    G::resetState();
    game->step();
    ASSERT_NE(G::state(), nullptr);
    EXPECT_NE(G::state(), first);
    EXPECT_EQ(Reflection::classNameOf(*G::state()), "LoggingState");
    EXPECT_TRUE(first->destroyed());
}

namespace {
// Records the draw pass: camera boundaries and the quads in between.
struct PassRecorder : Renderer {
    void beginFrame() override { log.emplace_back("frame"); }
    // The width stands in for the camera's identity in the log, as the texture width does for a
    // sprite, so each must differ within a test.
    void beginCamera(const Camera& c) override { log.push_back("camera " + std::to_string(c.width)); }
    void drawQuad(const DrawQuad& q) override { log.push_back("quad " + std::to_string(q.texture->width())); }
    void endCamera(const Camera&) override { log.emplace_back("end camera"); }
    void endFrame() override { log.emplace_back("end frame"); }
    std::vector<std::string> log;
};

std::shared_ptr<Sprite> box(int width, const std::shared_ptr<Camera>& cam = nullptr) {
    auto s = std::make_shared<Sprite>();
    s->makeGraphic(width, 1);
    // Without a camera the sprite keeps its default and is drawn to the default cameras.
    if (cam) s->cameras = {cam};
    return s;
}
} // namespace

TEST_F(GameFixture, DrawPassVisitsCamerasInOrderAndHonoursPersistentDraw) {
    PassRecorder recorder;
    Renderer::setCurrent(&recorder);
    game->step();
    auto state = G::state();
    auto hud = std::make_shared<Camera>(0, 0, 640, 360);
    // Passing false keeps this camera out of the defaults: the box of width 10 names no camera and
    // is drawn to the main one only.
    G::cameras().add(hud, false);
    state->add(box(10));
    state->add(box(20, hud));
    auto hidden = box(30);
    hidden->visible = false;
    state->add(hidden);
    recorder.log.clear();
    game->step();
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"frame", "camera 1280", "quad 10", "end camera", "camera 640", "quad 20",
                                        "end camera", "end frame"}));

    auto sub = std::make_shared<SubState>();
    sub->add(box(40, hud));
    state->persistentDraw = false;
    state->openSubState(sub);
    // This step opens the substate. The log is cleared after it, so the pass compared is one in
    // which the substate is open from the start.
    game->step();
    recorder.log.clear();
    game->step();
    // The parent's boxes are gone, but both cameras still begin and end, even the one with nothing
    // to draw.
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"frame", "camera 1280", "end camera", "camera 640", "quad 40", "end camera",
                                        "end frame"}));
    // The recorder is a local object and the renderer is held as a plain pointer, so it is
    // withdrawn before the recorder goes out of scope.
    Renderer::setCurrent(nullptr);
}
