/*
 * Checks how Conductor turns a tempo into beat and step lengths, frames into a safe window, a
 * chart into a list of tempo changes, and a song position into a step number. All of that is
 * static state, so a value left by one test reaches the next. The fixture rewinds tempo, change
 * list and position before each test, while tests that touch the safe frames or the trace hook put
 * those back themselves.
 */
#include "frame/Conductor.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct FakeSection {
    bool changeBPM = false;
    double bpm = 0;
    int lengthInSteps = 16;
};

struct FakeChart {
    double bpm = 100;
    std::vector<FakeSection> notes;
};

class ConductorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
    }
};

TEST_F(ConductorTest, StartValuesAndTempoChange) {
    // A beat lasts 60000 / bpm milliseconds and a step a quarter of that: 100 gives 600 and 150,
    // 120 gives 500 and 125.
    EXPECT_DOUBLE_EQ(Conductor::crochet, 600);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 150);
    Conductor::changeBPM(120);
    EXPECT_DOUBLE_EQ(Conductor::crochet, 500);
    EXPECT_DOUBLE_EQ(Conductor::stepCrochet, 125);
}

TEST_F(ConductorTest, SafeFramesGiveWindowAndScale) {
    struct Case {
        int frames;
        double zone;
        double scale;
    };
    // The window is frames / 60 seconds in whole milliseconds, rounded down, and the scale is that
    // window over 166: 5 frames give 83.33, cut to 83, and 83 / 166 = 0.5.
    for (const Case& c :
         {Case{10, 166, 1}, Case{5, 83, 0.5}, Case{20, 333, 333.0 / 166}, Case{1, 16, 16.0 / 166}, Case{0, 0, 0}}) {
        Conductor::setSafeFrames(c.frames);
        EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, c.zone) << c.frames;
        EXPECT_DOUBLE_EQ(Conductor::timeScale, c.scale) << c.frames;
    }
    Conductor::setSafeFrames(10);
}

TEST_F(ConductorTest, SavedFramesOfZeroOrLessGiveTheDefaultWindowWithOneTrace) {
    std::vector<std::string> traces;
    engine::setTraceHook([&traces](const std::string& line) { traces.push_back(line); });
    engine::Dynamic& data = engine::G::save().data;
    struct Case {
        engine::Dynamic frames;
        double zone;
    };
    const Case cases[] = {{engine::Dynamic(0), 166},
                          {engine::Dynamic(-3), 166},
                          {engine::Dynamic(5), 83},
                          {engine::Dynamic(), 166},
                          {engine::Dynamic(-1), 166}};
    for (const Case& c : cases) {
        data.set("frames", c.frames);
        Conductor::recalculateTimings();
        EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, c.zone);
    }
    // Four of the five values fall back to 166, yet one line naming the key is expected over the
    // whole loop.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& l) { return l.find("\"frames\"") != std::string::npos; }),
              1);
    // The hook holds a reference to the local vector, so it must go before the vector does.
    engine::setTraceHook({});
    data.remove("frames");
    Conductor::setSafeFrames(10);
}

TEST_F(ConductorTest, MapBpmChanges) {
    FakeChart plain;
    plain.notes = {{}, {true, 100, 16}, {}};
    Conductor::mapBPMChanges(plain);
    EXPECT_TRUE(Conductor::bpmChangeMap.empty()) << "a change to the running tempo adds nothing";

    FakeChart third;
    // Two sections of 16 steps at the chart's 100 bpm come first, so the change lands at step 32
    // and at 32 * 150 = 4800 ms.
    third.notes = {{}, {}, {true, 200, 16}, {}, {}};
    Conductor::mapBPMChanges(third);
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 1u);
    EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, 32);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 4800);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].bpm, 200);
    EXPECT_EQ(Conductor::mapText(), "[{stepTime: 32, songTime: 4800, bpm: 200}]");

    // Two changes with an empty section between them share one step and one time.
    FakeChart doubled;
    doubled.notes = {{}, {true, 150, 0}, {true, 200, 16}};
    Conductor::mapBPMChanges(doubled);
    ASSERT_EQ(Conductor::bpmChangeMap.size(), 2u);
    EXPECT_EQ(Conductor::bpmChangeMap[0].stepTime, Conductor::bpmChangeMap[1].stepTime);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[0].songTime, 2400);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[1].songTime, 2400);
    EXPECT_DOUBLE_EQ(Conductor::bpmChangeMap[1].bpm, 200);
}

TEST_F(ConductorTest, StepAtTempoChangeScreenVersusOverlay) {
    Conductor::changeBPM(120);
    Conductor::bpmChangeMap = {{40, 1000, 120}};
    EXPECT_EQ(Conductor::stepAt(1000, false), 40);
    // With the flag set, a change counts only once the position is past its time: at exactly 1000
    // the step is 1000 / 125 = 8, at 1125 it is 40 + 125 / 125 = 41.
    EXPECT_EQ(Conductor::stepAt(1000, true), 8);
    EXPECT_EQ(Conductor::stepAt(1125, true), 41);

    // Of two changes at one time the later wins.
    Conductor::bpmChangeMap = {{40, 1000, 120}, {44, 1000, 150}};
    EXPECT_EQ(Conductor::stepAt(1000, false), 44);

    Conductor::bpmChangeMap.clear();
    struct Case {
        double position;
        int step;
    };
    // Steps round down below zero too: at 125 ms a step, -1 gives -1 and not 0.
    for (const Case& c : {Case{0, 0}, Case{124.9, 0}, Case{125, 1}, Case{-1, -1}, Case{-5000, -40}})
        EXPECT_EQ(Conductor::stepAt(c.position, false), c.step) << c.position;
}

} // namespace
