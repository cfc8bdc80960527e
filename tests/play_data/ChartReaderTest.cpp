// Reading charts: the file names the menus ask for, text around the JSON, the record read, and
// charts that cannot be played, which come back as null instead of ending the game.
#include "TestSupport.h"
#include "play/Song.h"

#include <gtest/gtest.h>

namespace {

// Must stay above fullChart, whose initialiser reads it through chartText; globals in one source
// file are initialised in the order they are defined. The second section has no typeOfSection, so
// that one is read as its default.
const std::string sectionsText =
    R"([{"sectionNotes":[[1500,5,0],[250.5,1,300]],"lengthInSteps":16,"typeOfSection":0,)"
    R"("mustHitSection":true,"bpm":150,"changeBPM":false,"altAnim":false},)"
    R"({"sectionNotes":[[3000,2,0]],"lengthInSteps":8,"mustHitSection":false,"bpm":75,"changeBPM":true,"altAnim":true}])";

// The extra members are pasted straight after the bpm value, so the argument is either empty or
// starts with a comma.
std::string chartText(const std::string& songMembers) {
    return R"({"song":{"song":"Dad Battle","notes":)" + sectionsText + R"(,"bpm":150)" + songMembers + "}}";
}

// Stores validScore as false on purpose: only then does a true in the result show that the reader
// set it.
const std::string fullChart =
    chartText(R"(,"needsVoices":true,"speed":2.3,"player1":"bf","player2":"dad",)"
              R"("gfVersion":"gf-car","noteStyle":"pixel","stage":"limo","validScore":false)");

// Builds by hand what fullChart should read as. Members that are not assigned here, such as
// typeOfSection, rely on the defaults of the structs matching the text.
SongData expectedFullChart() {
    SongData song;
    song.song = "Dad Battle";
    song.bpm = 150;
    song.needsVoices = true;
    song.speed = 2.3;
    song.player1 = "bf";
    song.player2 = "dad";
    song.gfVersion = "gf-car";
    song.noteStyle = "pixel";
    song.stage = "limo";
    song.validScore = true;
    SectionData first;
    first.sectionNotes = {{1500, 5, 0}, {250.5, 1, 300}};
    first.lengthInSteps = 16;
    first.mustHitSection = true;
    first.bpm = 150;
    SectionData second;
    second.sectionNotes = {{3000, 2, 0}};
    second.lengthInSteps = 8;
    second.bpm = 75;
    second.changeBPM = true;
    second.altAnim = true;
    song.notes = {first, second};
    return song;
}

TEST(ChartReader, ReadsEveryMemberAndMarksTheScoreValid) {
    const auto song = Song::parseJSONshit(fullChart);
    ASSERT_TRUE(song);
    EXPECT_EQ(*song, expectedFullChart());
}

// The bpm is given because a chart without one is refused. The empty section record still counts
// as a section, hence one default entry in the expected notes.
TEST(ChartReader, MissingMembersReadAsTheirNullValues) {
    const auto song = Song::parseJSONshit(R"({"song":{"notes":[{}],"bpm":100}})");
    ASSERT_TRUE(song);
    SongData expected;
    expected.bpm = 100;
    expected.speed = Song::defaultSpeed; // a chart without a speed scrolls at the class default
    expected.notes.resize(1);
    expected.validScore = true;
    EXPECT_EQ(*song, expected);
}

// The first case adds no member at all, so the speed is missing. A text or null counts as missing
// too, and the chart stays playable in each case.
TEST(ChartReader, ASpeedMissingOrNotAboveZeroIsTheDefaultWithATrace) {
    struct Case {
        const char* member;
        double speed;
        bool traced;
    };
    const Case cases[] = {
        {"", 1, true},
        {R"(,"speed":0)", 1, true},
        {R"(,"speed":-2)", 1, true},
        {R"(,"speed":"fast")", 1, true},
        {R"(,"speed":null)", 1, true},
        {R"(,"speed":2.5)", 2.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Created before the parse so that it is there when the trace is written; a new one for
        // each case keeps an earlier trace from counting.
        TraceCapture traces;
        const auto song = Song::parseJSONshit(chartText(c.member));
        ASSERT_TRUE(song);
        EXPECT_EQ(song->speed, c.speed);
        // Checked both ways: a valid speed such as 2.5 must leave no trace about it.
        EXPECT_EQ(traces.contains("\"speed\""), c.traced);
    }
}

// None of the tails holds a closing brace, so the last brace in the file is still the chart's own.
// The last tail even leaves a list open, which would be malformed if it were parsed.
TEST(ChartReader, TextAroundTheObjectIsIgnored) {
    const std::string variants[] = {
        "\n",
        ",",
        "\r\n  ",
        R"(, "extra": [1, 2)",
    };
    for (const std::string& tail : variants) {
        ScratchFolder folder;
        folder.write("assets/data/dad-battle/dad-battle.json", " \n\t" + fullChart + tail);
        const auto song = Song::loadFromJson("Dad Battle", "Dad Battle");
        ASSERT_TRUE(song) << "tail " << tail;
        EXPECT_EQ(*song, expectedFullChart()) << "tail " << tail;
    }
    // Editors may start the file with a byte-order mark.
    for (const std::string& head : {std::string("\xEF\xBB\xBF"), std::string(" \n\xEF\xBB\xBF")}) {
        ScratchFolder folder;
        folder.write("assets/data/dad-battle/dad-battle.json", head + fullChart + "\n");
        const auto song = Song::loadFromJson("Dad Battle", "Dad Battle");
        // The mark is invisible when printed, so the message gives the length instead: 3 bytes for
        // the mark alone, 5 with the space and line break before it.
        ASSERT_TRUE(song) << "head of " << head.size();
        EXPECT_EQ(*song, expectedFullChart()) << "head of " << head.size();
    }
}

// The path and the trace differ: both are lower case, but only the path turns spaces into dashes.
// "Dad Battle-hard" is traced with its space and read from dad-battle-hard.json. An empty folder
// name leaves the file directly under assets/data.
TEST(ChartReader, ChartNamesBecomeLowerCaseDashedPaths) {
    struct Case {
        std::string chartName;
        std::string folder;
        std::string file;
        std::string traceLine;
    };
    const Case cases[] = {
        {"Dad Battle-hard", "Dad Battle", "assets/data/dad-battle/dad-battle-hard.json",
         "loading dad battle/dad battle-hard"},
        {"bopeebo-hard", "Bopeebo", "assets/data/bopeebo/bopeebo-hard.json", "loading bopeebo/bopeebo-hard"},
        {"Bopeebo", "Bopeebo", "assets/data/bopeebo/bopeebo.json", "loading bopeebo/bopeebo"},
        {"tutorial", "", "assets/data/tutorial.json", "loading /tutorial"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        // Only the expected path is written, so a successful load shows that the names were turned
        // into that path.
        folder.write(c.file, fullChart);
        TraceCapture traces;
        EXPECT_TRUE(Song::loadFromJson(c.chartName, c.folder)) << c.file;
        EXPECT_TRUE(traces.contains(c.traceLine)) << c.traceLine;
    }
}

// A chart needs a song object with a list of notes and a numeric bpm above zero and not above
// 1000. The text "120" is not converted. 1e308 still fits in a double, so a check for infinity
// alone would let it through. The malformed case lacks just the outer closing brace.
TEST(ChartReader, UnplayableChartsAreReportedAsUnreadable) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"malformed JSON", R"({"song":{"notes":[],"bpm":100})"},
        {"no song record", R"({"notes":[],"bpm":100})"},
        {"song record not an object", R"({"song":"Bopeebo"})"},
        {"notes missing", R"({"song":{"bpm":100}})"},
        {"notes not a list", R"({"song":{"notes":{},"bpm":100}})"},
        {"bpm missing", R"({"song":{"notes":[]}})"},
        {"bpm zero", R"({"song":{"notes":[],"bpm":0}})"},
        {"bpm negative", R"({"song":{"notes":[],"bpm":-120}})"},
        {"bpm a text", R"({"song":{"notes":[],"bpm":"120"}})"},
        {"bpm above 1000", R"({"song":{"notes":[],"bpm":1000.5}})"},
        {"bpm 1e9", R"({"song":{"notes":[],"bpm":1e9}})"},
        {"bpm 1e308", R"({"song":{"notes":[],"bpm":1e308}})"},
        {"bpm read from zeros", R"({"song":{"notes":[],"bpm":0.0000000000000000000000000000000000000000}})"},
        {"nested too deep", R"({"song":{"notes":)" + std::string(300, '[') + std::string(300, ']') + R"(,"bpm":100}})"},
        {"root not an object", R"([1,2,3])"},
    };
    for (const Case& c : cases) {
        TraceCapture traces;
        EXPECT_FALSE(Song::parseJSONshit(c.text)) << c.what;
        // A null result is not enough; the reason for it has to reach the trace as well.
        EXPECT_TRUE(traces.contains("chart could not be read")) << c.what;
    }
}

// Goes through loadFromJson, so that file errors end like parse errors. The name "missing" is
// never written, and "nobrace" holds valid JSON that has no object in it.
TEST(ChartReader, MissingOrEmptyChartFilesAreReportedAsUnreadable) {
    ScratchFolder folder;
    folder.write("assets/data/empty/empty.json", "");
    folder.write("assets/data/blank/blank.json", "  \n ");
    folder.write("assets/data/nobrace/nobrace.json", "[1, 2, 3]");
    for (const char* name : {"missing", "empty", "blank", "nobrace"}) {
        TraceCapture traces;
        EXPECT_FALSE(Song::loadFromJson(name, name)) << name;
        EXPECT_TRUE(traces.contains("chart could not be read")) << name;
    }
}

// A bad entry costs only itself, not the chart. Notes need a numeric time and lane, and a tempo
// change needs a usable bpm; otherwise the note is dropped or the change is switched off.
TEST(ChartReader, UnplayableNotesAndTempoChangesAreLeftOut) {
    const auto song =
        Song::parseJSONshit(R"({"song":{"bpm":100,"notes":[)"
                            R"({"sectionNotes":[[100,0,0],["abc",1,0],[null,1,0],[200,8,0],[300,-1,0],[400,"2",0],)"
                            R"([500,7.5,0],[600,-0.5,0],[700,3],[800],"note",[900,2,null]],)"
                            R"("changeBPM":true,"bpm":0},)"
                            R"({"changeBPM":1,"bpm":-5},{"changeBPM":1,"bpm":90,"sectionNotes":"none"},)"
                            R"({"changeBPM":true,"bpm":"fast"},{"changeBPM":true,"bpm":1e9,"lengthInSteps":1e9},)"
                            R"({"changeBPM":true,"bpm":1000,"lengthInSteps":-4},{"lengthInSteps":65536}]}})");
    ASSERT_TRUE(song);
    // Sections are kept even when their contents are not, so all seven remain and the indexes
    // below match the text.
    ASSERT_EQ(song->notes.size(), 7u);
    // Lanes above -1 and below 8 stay, so 7.5 and -0.5 are kept while 8 and -1 are dropped. A
    // missing or null length reads as 0, as for 700 and 900, but [800] has no lane and goes.
    const std::vector<NoteEntry> kept = {{100, 0, 0}, {500, 7.5, 0}, {600, -0.5, 0}, {700, 3, 0}, {900, 2, 0}};
    EXPECT_EQ(song->notes[0].sectionNotes, kept);
    EXPECT_FALSE(song->notes[0].changeBPM);
    // The number 1 counts as true here, as section 2 shows, so it is the bpm of -5 that switches
    // this change off.
    EXPECT_FALSE(song->notes[1].changeBPM);
    EXPECT_TRUE(song->notes[2].changeBPM);
    EXPECT_EQ(song->notes[2].bpm, 90);
    // The notes member is a text here, which reads as an empty list and leaves the section's tempo
    // change working.
    EXPECT_TRUE(song->notes[2].sectionNotes.empty());
    EXPECT_FALSE(song->notes[3].changeBPM);
    EXPECT_FALSE(song->notes[4].changeBPM);
    // A bpm of exactly 1000 is still accepted; the 1e9 in the section before is not.
    EXPECT_TRUE(song->notes[5].changeBPM);
    // Section lengths past what a chart can mean read as 16.
    EXPECT_EQ(song->notes[4].lengthInSteps, 16);
    EXPECT_EQ(song->notes[5].lengthInSteps, 16);
    // 65536 is still taken as it stands, while 1e9 and -4 above fall back to 16.
    EXPECT_EQ(song->notes[6].lengthInSteps, 65536);
}

} // namespace
