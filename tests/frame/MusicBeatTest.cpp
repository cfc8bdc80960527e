/*
 * Moves the song position or changes a saved setting, updates screens and overlays, and compares
 * what they recorded or what the root now shows. The counting types note curStep at each hit, so
 * whole sequences can be checked. Conductor, the save and the root are shared, so the order of
 * updates within a test matters.
 */
#include "FrameFixture.h"
#include "frame/MusicBeatSubstate.h"

#include "engine/media/UrlOpener.h"

namespace {

struct CountingState : MusicBeatState {
    std::vector<int> steps;
    std::vector<int> beats;
    void stepHit() override {
        steps.push_back(curStep);
        MusicBeatState::stepHit();
    }
    // Stores the step rather than the beat number: a hit on beat 1 is recorded as 4.
    void beatHit() override { beats.push_back(curStep); }
};

struct CountingOverlay : MusicBeatSubstate {
    std::vector<int> beats;
    void beatHit() override { beats.push_back(curStep); }
};

class MusicBeatTest : public FrameFixture {
protected:
    // Puts the song position at the start of a step (150 ms steps).
    static void atStep(int step) { Conductor::songPosition = step * Conductor::stepCrochet; }
};

TEST_F(MusicBeatTest, StepAndBeatSequences) {
    struct Case {
        const char* name;
        std::vector<int> positions;
        std::vector<int> steps;
        std::vector<int> beats;
    };
    // A hit needs a change to a step above 0, so staying on 4 counts once. Going from 7 to 9
    // passes over step 8 and its beat, while 9, 5, 4 still hits the beat at 4.
    const Case cases[] = {
        {"to a beat and staying", {3, 4, 4}, {3, 4}, {4}},
        {"first step", {0, 1}, {1}, {}},
        {"a skipped step", {7, 9}, {7, 9}, {}},
        {"running backwards", {9, 5, 4}, {9, 5, 4}, {4}},
        {"before the song", {-5, -4, -1, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingState screen;
        CountingOverlay overlay;
        for (int step : c.positions) {
            atStep(step);
            screen.update(1.0 / 120);
            overlay.update(1.0 / 120);
        }
        EXPECT_EQ(screen.steps, c.steps);
        EXPECT_EQ(screen.beats, c.beats);
        EXPECT_EQ(overlay.beats, c.beats);
        EXPECT_EQ(screen.curBeat, Conductor::beatOfStep(c.positions.back()));
    }
    // Beats round down: step -5 lies in beat -2, where plain integer division would give -1.
    EXPECT_EQ(Conductor::beatOfStep(-1), -1);
    EXPECT_EQ(Conductor::beatOfStep(-4), -1);
    EXPECT_EQ(Conductor::beatOfStep(-5), -2);
}

TEST_F(MusicBeatTest, ScreenAndOverlayAtATempoChange) {
    Conductor::changeBPM(120);
    Conductor::bpmChangeMap = {{40, 1000, 120}};
    Conductor::songPosition = 1000;
    CountingState screen;
    CountingOverlay overlay;
    screen.updateCurStep();
    overlay.updateCurStep();
    // At 120 BPM a step lasts 125 ms. The screen counts on from the tempo change, 40 + (1000 -
    // 1000) / 125 = 40; the overlay divides the whole position, 1000 / 125 = 8.
    EXPECT_EQ(screen.curStep, 40);
    EXPECT_EQ(overlay.curStep, 8);
}

TEST_F(MusicBeatTest, SavedFrameRateCap) {
    Main& root = Main::main(1280, 720);
    const double start = root.getFPSCap();
    CountingState screen;
    screen.create(); // a missing cap reads as 0, which is ignored
    EXPECT_DOUBLE_EQ(root.getFPSCap(), start);

    struct Case {
        engine::Dynamic stored;
        double expected;
    };
    // The cases share one root, so a refused value leaves the cap of the case before it: 300
    // leaves 144, null leaves 290 and -10 leaves 60.
    const Case cases[] = {{144, 144}, {300, 144}, {290, 290}, {nullptr, 290}, {60, 60}, {-10, 60}};
    for (const Case& c : cases) {
        save().data.set("fpsCap", c.stored);
        screen.update(1.0 / 120);
        EXPECT_DOUBLE_EQ(root.getFPSCap(), c.expected);
    }
}

TEST_F(MusicBeatTest, RainbowCounterColours) {
    Main& root = Main::main(1280, 720);
    CountingState screen;
    auto updates = [&screen](int n) {
        for (int i = 0; i < n; ++i) screen.update(1.0 / 120);
    };
    updates(10);
    EXPECT_EQ(root.fpsCounter->textColor, 0xFFFFFFu) << "off: the colour stays";
    EXPECT_EQ(screen.skippedFrames, 10);

    save().data.set("fpsRain", true);
    screen.skippedFrames = 0;
    updates(6);
    EXPECT_EQ(root.fpsCounter->textColor, 0xFFFFFFu);
    updates(1);
    EXPECT_EQ(root.fpsCounter->textColor, MusicBeatState::array[0]);
    // A colour lasts seven updates, so 42 updates move 42 / 7 = 6 entries on from array[0].
    updates(42);
    EXPECT_EQ(root.fpsCounter->textColor, MusicBeatState::array[6]);

    // The cycle goes on in the next screen.
    CountingState next;
    // The new screen has its own skippedFrames, so it again takes seven updates to reach a colour
    // change.
    for (int i = 0; i < 7; ++i) next.update(1.0 / 120);
    EXPECT_EQ(root.fpsCounter->textColor, MusicBeatState::array[0]);
}

TEST_F(MusicBeatTest, ZoomFit) {
    struct Case {
        int stageWidth;
        int stageHeight;
        double zoom;
        int width;
        int height;
    };
    // Zoom is the smaller of stageWidth / 1280 and stageHeight / 720, and the game size is the
    // stage size divided by it. For 1000x720 the zoom is 0.78125, and 720 / 0.78125 = 921.6
    // becomes 922.
    const Case cases[] = {{1280, 720, 1, 1280, 720},
                          {1920, 1080, 1.5, 1280, 720},
                          {1280, 800, 1, 1280, 800},
                          {1000, 720, 0.78125, 1280, 922},
                          {2560, 720, 1, 2560, 720}};
    for (const Case& c : cases) {
        Main main(c.stageWidth, c.stageHeight);
        EXPECT_DOUBLE_EQ(main.zoom, c.zoom) << c.stageWidth << "x" << c.stageHeight;
        EXPECT_EQ(main.gameWidth, c.width);
        EXPECT_EQ(main.gameHeight, c.height);
        EXPECT_EQ(main.game->width(), c.width);
    }
}

} // namespace

namespace {

TEST_F(MusicBeatTest, OpenWebPage) {
    engine::UrlOpener::setRecording(true);
    engine::UrlOpener::clearRecorded();
    CountingState screen;
    for (const char* address : {"example.org/news", "https://example.org", "http://example.org", "HTTPS://example.org"})
        screen.fancyOpenURL(address);
    EXPECT_EQ(engine::UrlOpener::recorded(),
              (std::vector<std::string>{"http://example.org/news", "https://example.org", "http://example.org",
                                        "http://HTTPS://example.org"}));
    engine::UrlOpener::clearRecorded();
}

} // namespace
