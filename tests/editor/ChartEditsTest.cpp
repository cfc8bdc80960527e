// The editor's arithmetic and chart changes on plain records: section start times, drawing
// tempo and steps, the grid mapping both ways, and every section and note operation with the
// edge cases that lose or corrupt data when got wrong.
#include "editor/ChartEdits.h"

#include "editor/ChartTiming.h"

#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sections made here are 16 steps long and carry the song's tempo, so at 150 BPM a section lasts 4
// * 60000 / 150 = 1600 ms and a step 100 ms. The expected times below rest on these two figures.
SongData chart(double bpm, int sections) {
    SongData song;
    song.bpm = bpm;
    for (int i = 0; i < sections; ++i) ChartEdits::addSection(song);
    return song;
}

TEST(ChartTiming, SectionStartTimes) {
    SongData song = chart(150, 5);
    EXPECT_EQ(ChartTiming::sectionStartTime(song, 0), 0);
    EXPECT_EQ(ChartTiming::sectionStartTime(song, 3), 4800);
    song.notes[1].changeBPM = true;
    song.notes[1].bpm = 120;
    // Section 0 still runs at 150 BPM for 1600 ms; section 1 at 120 BPM takes 4 * 60000 / 120 =
    // 2000 ms.
    EXPECT_EQ(ChartTiming::sectionStartTime(song, 2), 1600 + 2000) << "a change applies to its own section";
    song.notes[2].changeBPM = true;
    song.notes[2].bpm = 0; // a tempo of 0 never divides
    // The unusable tempo leaves the previous one in force, so section 2 lasts 2000 ms like section
    // 1.
    EXPECT_EQ(ChartTiming::sectionStartTime(song, 3), 1600 + 2000 + 2000);
}

TEST(ChartTiming, DrawingTempoWalksTheEarlierSections) {
    SongData song = chart(150, 4);
    song.notes[1].changeBPM = true;
    song.notes[1].bpm = 180;
    // Section 3 has no change of its own and neither has section 2, so the tempo set in section 1
    // carries forward.
    EXPECT_EQ(ChartTiming::sectionTempo(song, 3), 180);
    song.notes[2].changeBPM = true;
    song.notes[2].bpm = 120;
    EXPECT_EQ(ChartTiming::sectionTempo(song, 3), 120);
    song.notes[3].changeBPM = true;
    song.notes[3].bpm = 0;
    EXPECT_EQ(ChartTiming::sectionTempo(song, 3), 120) << "its own tempo of 0 is not used";
    // With no earlier section to walk, the song's own tempo is the answer.
    EXPECT_EQ(ChartTiming::sectionTempo(song, 0), 150);
}

TEST(ChartTiming, GridMappingRoundTripsAndSpreadsSixteenSteps) {
    struct Case {
        double time, gridHeight, stepCrochet, y;
    };
    // The grid's full height always stands for 16 steps, however many rows it has: y = time / (16
    // * stepCrochet) * gridHeight. For the last case that is 33.3 / 1000 * 640 = 21.312. Times
    // outside the section are mapped on, not clamped, so the inverse can recover them.
    const std::vector<Case> cases = {
        {100, 640, 100, 40},     // one step is one row of a 16-step grid
        {800, 1280, 100, 640},   // a 32-step grid: 8 steps are 640 pixels
        {2400, 1280, 100, 1920}, // 24 steps in stand below the grid
        {-350, 640, 100, -140},  // before the section start: above the grid
        {0, 640, 100, 0},        {33.3, 640, 62.5, 21.312},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ChartTiming::yFromStrum(c.time, 0, c.gridHeight, c.stepCrochet), c.y, 1e-9) << c.time;
        EXPECT_NEAR(ChartTiming::strumFromY(c.y, 0, c.gridHeight, c.stepCrochet), c.time, 1e-9) << c.time;
    }
    EXPECT_EQ(ChartTiming::strumFromY(100, 0, 0, 100), 0) << "an empty grid maps nothing";
}

TEST(ChartTiming, LengthsBelowOneDrawAsSixteen) {
    SectionData section;
    // Only lengths below 1 are replaced; a length of 1 is drawn as it is.
    for (auto [length, drawn] : std::vector<std::pair<int, int>>{{0, 16}, {-4, 16}, {1, 1}, {32, 32}}) {
        section.lengthInSteps = length;
        EXPECT_EQ(ChartTiming::drawnLength(section), drawn) << length;
    }
}

TEST(ChartTiming, StepsCountFromTheChangeStrictlyBefore) {
    // The change sits at step 32 and 4800 ms and sets 200 BPM, which makes a step 60000 / 200 / 4
    // = 75 ms.
    const std::vector<BpmChange> changes = {{32, 4800, 200}};
    EXPECT_EQ(ChartTiming::recalculateSteps(1050, {}, 150), 7);
    // A change at exactly the asked time does not count yet, so the whole span is divided by the
    // given step length: 4800 / 75 = 64.
    EXPECT_EQ(ChartTiming::recalculateSteps(4800, changes, 75), 64) << "on the change: counted from 0";
    // Now the change lies before the time, and counting resumes from its step: 32 + (4875 - 4800)
    // / 75 = 33.
    EXPECT_EQ(ChartTiming::recalculateSteps(4875, changes, 75), 33);
    // A negative value keeps its sign, as with fmod, and is not folded up to 1250.
    EXPECT_EQ(ChartTiming::wrap(-350, 1600), -350);
    EXPECT_EQ(ChartTiming::wrap(1700, 1600), 100);
}

TEST(ChartEdits, NewAndAddedSectionsTakeTheirDefaults) {
    SongData song = chart(150, 1);
    const SectionData& added = song.notes[0];
    EXPECT_EQ(added.lengthInSteps, 16);
    EXPECT_EQ(added.bpm, 150);
    EXPECT_TRUE(added.mustHitSection);
    EXPECT_FALSE(added.altAnim);
    // newSection only returns a record, with both flags opposite to those addSection gives; the
    // size check below shows that the song is not extended.
    const SectionData made = ChartEdits::newSection(song);
    EXPECT_FALSE(made.mustHitSection);
    EXPECT_TRUE(made.altAnim);
    EXPECT_EQ(song.notes.size(), 1u);
}

TEST(ChartEdits, CopySectionCases) {
    engine::setTraceHook([](const std::string&) {});
    struct Case {
        int current, distance;
        int destination; // -1: nothing copied
    };
    // The destination is the larger of current and distance, and the source is destination -
    // distance. So {1, 2} copies section 0 into section 2, and {3, -1} copies section 4 back into
    // section 3. Nothing is copied for a distance of 0, for a source past the end ({4, -1} would
    // need section 5) or for a destination past it ({1, 9}).
    const std::vector<Case> cases = {{3, 1, 3}, {1, 2, 2}, {3, -1, 3}, {2, 0, -1}, {4, -1, -1}, {1, 9, -1}};
    for (const Case& c : cases) {
        SongData song = chart(150, 5);
        // One note per section, with a time and lane that differ between sections, shows which
        // section a copy came from.
        for (int i = 0; i < 5; ++i)
            song.notes[static_cast<std::size_t>(i)].sectionNotes.emplace_back(i * 1600 + 300.5, i % 8, 200);
        const SongData before = song;
        const bool copied = ChartEdits::copySection(song, c.current, c.distance, 100);
        EXPECT_EQ(copied, c.destination >= 0) << c.current << "," << c.distance;
        if (c.destination < 0) {
            EXPECT_EQ(song, before);
            continue;
        }
        const auto& to = song.notes[static_cast<std::size_t>(c.destination)].sectionNotes;
        ASSERT_EQ(to.size(), 2u);
        const int source = c.destination - c.distance;
        // The copy is appended after the destination's own note and moved by 16 steps of 100 ms
        // per section of distance. For {3, -1} that is 6700.5 - 1600 = 5100.5.
        EXPECT_EQ(to[1].strumTime, source * 1600 + 300.5 + 1600.0 * c.distance);
        EXPECT_EQ(to[1].lane, source % 8);
        EXPECT_EQ(to[1].sustainLength, 200);
        // A copy needs its own id, or a lookup by id could not tell it from its source.
        EXPECT_NE(to[1].id, song.notes[static_cast<std::size_t>(source)].sectionNotes[0].id);
    }
    engine::setTraceHook(nullptr);
}

TEST(ChartEdits, SwapChangesOnlyTheLane) {
    SectionData section;
    section.sectionNotes = {{234.9, 1, 250.5}, {100, 6, 0}, {50, 4, 0}};
    section.sectionNotes[0].extra = {engine::Dynamic("hurt")};
    const auto id = section.sectionNotes[0].id;
    // Lanes move by four and wrap at eight: 1 becomes 5, 6 becomes 2 and 4 becomes 0. The id must
    // stay the same so that a note held by id is still found after the swap.
    ChartEdits::swapSection(section);
    EXPECT_EQ(section.sectionNotes[0].strumTime, 234.9);
    EXPECT_EQ(section.sectionNotes[0].lane, 5);
    EXPECT_EQ(section.sectionNotes[0].sustainLength, 250.5);
    EXPECT_EQ(section.sectionNotes[0].extra.size(), 1u);
    EXPECT_EQ(section.sectionNotes[0].id, id);
    EXPECT_EQ(section.sectionNotes[1].lane, 2);
    EXPECT_EQ(section.sectionNotes[2].lane, 0);
}

TEST(ChartEdits, ShiftNotesRebuildsSectionsAndLosesNoEntry) {
    engine::setTraceHook([](const std::string&) {});
    struct Case {
        int sections, steps, ms;
        double bpm, time, expectedTime;
        std::size_t expectedSection, expectedCount;
    };
    // The new time is the old one plus whole sections, steps and milliseconds at the song's tempo,
    // and the section is that time divided by the section length. In the first case 1000 + 1600 =
    // 2600 falls in section 1; at 100 BPM, 100 + 2 * 2400 = 4900 falls in section 2.
    const std::vector<Case> cases = {
        {1, 0, 0, 150, 1000, 2600, 1, 4},                                      // one section in front
        {0, 8, 0, 150, 1000, 1800, 1, 3},    {0, 0, -500, 150, 300, 0, 0, 3},  // before the start: at 0
        {2, 0, 0, 100, 100, 4900, 2, 5},     {0, 0, 0, 150, 4700, 4700, 2, 3}, // a shift of 0 still rebuilds
        {0, 0, 3000, 150, 4700, 7700, 4, 5}, // beyond the rebuilt list: sections added
    };
    for (const Case& c : cases) {
        SongData song = chart(c.bpm, 3);
        song.notes[0].mustHitSection = false;
        // The odd length and the tempo change are there to be dropped: the rebuilt sections are
        // expected to be plain 16-step ones at the song's tempo.
        song.notes[0].lengthInSteps = 32;
        song.notes[1].changeBPM = true;
        song.notes[1].bpm = 200;
        song.notes[0].sectionNotes.emplace_back(c.time, 3, 0);
        ChartEdits::shiftNotes(song, c.sections, c.steps, c.ms);
        ASSERT_EQ(song.notes.size(), c.expectedCount) << c.ms;
        // No rebuilt list here reaches index 99, so a note that got lost fails the section check.
        std::size_t found = 99;
        for (std::size_t i = 0; i < song.notes.size(); ++i) {
            EXPECT_EQ(song.notes[i].lengthInSteps, 16);
            EXPECT_FALSE(song.notes[i].changeBPM);
            EXPECT_EQ(song.notes[i].bpm, c.bpm);
            for (const NoteEntry& e : song.notes[i].sectionNotes) {
                found = i;
                EXPECT_EQ(e.strumTime, c.expectedTime);
            }
        }
        EXPECT_EQ(found, c.expectedSection) << c.sections << " " << c.steps << " " << c.ms;
        // This reduces to c.sections, the index old section 0 has after that many sections were
        // put in front.
        const std::size_t k = c.sections * 4 * 60000 / c.bpm / (4 * 60000 / c.bpm);
        if (c.sections > 0) {
            EXPECT_FALSE(song.notes[0].mustHitSection);
            EXPECT_TRUE(song.notes[0].altAnim);
            EXPECT_FALSE(song.notes[k].mustHitSection) << "old section 0's flags moved on";
        }
    }
    engine::setTraceHook(nullptr);
}

TEST(ChartEdits, DeletingMatchesTheFullLane) {
    SectionData section;
    section.sectionNotes = {{500, 1, 0}, {900, 2, 0}, {500, 5, 0}, {500, 1, 100}};
    // Time and lane must both match and the sustain is ignored, so both notes at 500 in lane 1 go,
    // including the one with a sustain of 100.
    EXPECT_EQ(ChartEdits::deleteNotes(section, 500, 1), 2);
    ASSERT_EQ(section.sectionNotes.size(), 2u);
    EXPECT_EQ(section.sectionNotes[0].strumTime, 900);
    EXPECT_EQ(section.sectionNotes[1].lane, 5) << "the other half's note at that time stays";
    // Times are compared exactly, without a tolerance.
    EXPECT_EQ(ChartEdits::deleteNotes(section, 500.0001, 5), 0);
}

TEST(ChartEdits, FindingPicksTheLastMatchAndIdentitySurvivesOthersLeaving) {
    SongData song = chart(150, 2);
    auto& notes = song.notes[1].sectionNotes;
    notes = {{500, 1, 0}, {500, 5, 0}, {500, 1, 300}};
    EXPECT_EQ(ChartEdits::findNote(song.notes[1], 500, 1), &notes[2]);
    EXPECT_EQ(ChartEdits::findNote(song.notes[1], 500, 2), nullptr);
    // Erasing shifts the later notes within the vector, so a pointer or index would no longer
    // refer to the same note; the id still does.
    const auto id = notes[2].id;
    notes.erase(notes.begin());
    ASSERT_TRUE(ChartEdits::findById(song, id));
    EXPECT_EQ(ChartEdits::findById(song, id)->sustainLength, 300);
    notes.clear();
    EXPECT_EQ(ChartEdits::findById(song, id), nullptr);
}

TEST(ChartEdits, SustainsNeverGoBelowZero) {
    EXPECT_EQ(ChartEdits::changedSustain(0, -100), 0);
    EXPECT_EQ(ChartEdits::changedSustain(0, 100), 100);
    EXPECT_EQ(ChartEdits::changedSustain(250, -100), 150);
    // A change that is not a number leaves the sustain as it was.
    EXPECT_EQ(ChartEdits::changedSustain(250, std::nan("")), 250);
}

} // namespace
