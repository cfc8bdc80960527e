// Replays: the file a run writes (name, member order, numbers), reading it back byte for byte,
// files that are not replays, song names that cannot stand in a file name, and failed writes.
#include "play/Replay.h"

#include "TestSupport.h"
#include "play/Song.h"

#include "engine/media/Files.h"
#include "engine/media/Time.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Each test starts in an empty scratch directory with a "Dad Battle" chart at speed 2.3,
// difficulty 2 and downscroll on. Replays land under assets/replays in that directory, so a test
// can read the folder to see just what its own saves left.
class ReplayTest : public ::testing::Test {
protected:
    // The body runs after the members are built. FreshSong has by then emptied the save data and
    // reset the song context, so what is set here survives into the test.
    ReplayTest() {
        PlayState::SONG = std::make_shared<SongData>();
        PlayState::SONG->song = "Dad Battle";
        PlayState::SONG->speed = 2.3;
        PlayState::storyDifficulty = 2;
        // At 1 the player's speed does not count and the chart's does, which is why the tests
        // below find 2.3 as noteSpeed.
        FreshSong::setOption("scrollSpeed", 1);
        FreshSong::setOption("downscroll", true);
    }

    // The names in the replay folder.
    std::vector<std::string> replayFiles() const { return folder.list("assets/replays"); }

    FreshSong song;
    // Built after the song reset and destroyed before it: the old working directory is back and
    // the files are gone when FreshSong resets for the second time.
    ScratchFolder folder;
};

TEST_F(ReplayTest, ARunIsWrittenInFileOrder) {
    // The two clock readings bracket the save, so the time in the file name can be checked without
    // a fixed clock.
    const std::int64_t before = engine::Time::now();
    ASSERT_TRUE(Replay("na").SaveReplay({300.0, 87.25, 1200.5}));
    const std::int64_t after = engine::Time::now();

    const auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    std::smatch name;
    // The file name keeps the song's capitals, while the record inside holds "dad battle". The
    // match refers into files[0], so files has to outlive name.
    ASSERT_TRUE(std::regex_match(files[0], name, std::regex(R"(replay-Dad Battle-time(\d+)\.tolvanReplay)")))
        << files[0];
    const std::int64_t ms = std::stoll(name[1]);
    EXPECT_GE(ms, before);
    EXPECT_LE(ms, after);

    const std::string text = folder.read("assets/replays/" + files[0]);
    // The whole text must match, which fixes the member order and the absence of spaces. Whole
    // numbers lose their fraction (300.0 becomes 300), and noteOffset is 0 because the save was
    // given no offset.
    EXPECT_TRUE(std::regex_match(text,
                                 std::regex(R"(\{"timestamp":"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d",)"
                                            R"("noteSpeed":2.3,"replayGameVer":"1.0",)"
                                            R"("songNotes":\[300,87.25,1200.5\],"isDownscroll":true,)"
                                            R"("songDiff":2,"songName":"dad battle","noteOffset":0\})")))
        << text;
}

TEST_F(ReplayTest, ReadingBackGivesTheSameRecordAndText) {
    // The long values catch rounding on the way out: at a stream's default six digits 123456.78
    // would come back as 123457 and 99999.99 as 100000.
    ASSERT_TRUE(Replay("na").SaveReplay({0.01, 120, 87.25, 99999.99, 123456.78}));
    const std::string file = replayFiles().at(0);
    // Capturing starts after the save, so the messages checked below come from the load.
    TraceCapture traces;
    const auto loaded = Replay::LoadReplay(file);
    // path keeps the bare file name that was passed in; the full path appears in the trace.
    EXPECT_EQ(loaded->path, file);
    EXPECT_EQ(loaded->replay.songName, "dad battle");
    EXPECT_EQ(loaded->replay.songDiff, 2);
    EXPECT_EQ(loaded->replay.noteSpeed, 2.3);
    EXPECT_TRUE(loaded->replay.isDownscroll);
    EXPECT_EQ(loaded->replay.replayGameVer, Replay::version);
    EXPECT_EQ(loaded->replay.songNotes, (std::vector<double>{0.01, 120, 87.25, 99999.99, 123456.78}));
    // Writing the loaded record again gives the file's exact text, so nothing is lost or reordered
    // in either direction.
    EXPECT_EQ(loaded->replay.toJson(), folder.read("assets/replays/" + file));
    EXPECT_TRUE(traces.contains("loading " + engine::Files::cwd() + "assets/replays/" + file + " replay..."));
    EXPECT_TRUE(traces.contains("basic replay data:\nSong Name: dad battle\nSong Diff: 2\nNotes Length: 5"));
}

TEST_F(ReplayTest, NoteSpeedIsThePlayersOnlyAboveOne) {
    // Pairs of the scrollSpeed option and the noteSpeed expected from it. 1.8 is above one and
    // replaces the chart's 2.3; 1 itself, 0.8 and an option that was never set leave 2.3 in place.
    const std::pair<engine::Dynamic, double> cases[] = {{1, 2.3}, {1.8, 1.8}, {0.8, 2.3}, {nullptr, 2.3}};
    for (const auto& [scrollSpeed, noteSpeed] : cases) {
        // A folder per case keeps the count at one file. When it goes out of scope the working
        // directory returns to the fixture's folder.
        ScratchFolder scratch;
        FreshSong::setOption("scrollSpeed", scrollSpeed);
        ASSERT_TRUE(Replay("na").SaveReplay({}));
        const auto files = scratch.list("assets/replays");
        ASSERT_EQ(files.size(), 1u);
        const auto loaded = Replay::LoadReplay(files[0]);
        EXPECT_EQ(loaded->replay.noteSpeed, noteSpeed);
        EXPECT_TRUE(loaded->replay.songNotes.empty());
    }
}

TEST_F(ReplayTest, AChartSpeedNotAboveZeroIsWrittenAsTheDefaultTheReaderTakes) {
    // The reader refuses a record with noteSpeed 0, so a chart speed written as it stands would
    // make a replay that cannot be loaded.
    for (double chartSpeed : {0.0, -1.0}) {
        SCOPED_TRACE(chartSpeed);
        ScratchFolder scratch;
        PlayState::SONG->speed = chartSpeed;
        ASSERT_TRUE(Replay("na").SaveReplay({500}));
        const auto files = scratch.list("assets/replays");
        ASSERT_EQ(files.size(), 1u);
        const auto loaded = Replay::LoadReplay(files[0]);
        EXPECT_EQ(loaded->replay.noteSpeed, Song::defaultSpeed);
        // The notes are the proof that the file was read: a refused one leaves the default record,
        // whose list is empty.
        EXPECT_EQ(loaded->replay.songNotes, std::vector<double>{500}) << "the record is read, not refused";
    }
}

TEST_F(ReplayTest, ANewReplayHoldsTheDefaultRecord) {
    // These are also the values a refused file leaves behind, so the tests for bad files recognise
    // a refusal by "Tutorial" and an empty note list.
    const Replay fresh("na");
    EXPECT_EQ(fresh.path, "na");
    EXPECT_EQ(fresh.replay.songName, "Tutorial");
    EXPECT_EQ(fresh.replay.songDiff, 1);
    EXPECT_EQ(fresh.replay.noteSpeed, 1.5);
    EXPECT_FALSE(fresh.replay.isDownscroll);
    EXPECT_TRUE(fresh.replay.songNotes.empty());
    EXPECT_EQ(fresh.replay.replayGameVer, "1.0");
    EXPECT_TRUE(std::regex_match(fresh.replay.timestamp, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

TEST_F(ReplayTest, FilesThatAreNotReplaysKeepTheDefaultRecord) {
    // The braces are left out so that cases can build on it: "{" + good is cut short, and "{" +
    // good + one more member + "}" is a complete object.
    const std::string good =
        R"("songNotes":[1,2],"songName":"bopeebo","songDiff":2,"noteSpeed":2,"isDownscroll":false)";
    struct Case {
        const char* what;
        std::string text;
    };
    // One bad member refuses the whole record, with nothing kept from the good ones: [1,"x"] gives
    // an empty list, not [1]. noteOffset may be absent, as the last load in this test shows, but
    // when present it must be a number.
    const Case cases[] = {
        {"malformed JSON", "{" + good},
        {"not an object", "[1,2,3]"},
        {"no songNotes", R"({"songName":"bopeebo","songDiff":2,"noteSpeed":2,"isDownscroll":false})"},
        {"songNotes not a list", R"({"songNotes":5,"songName":"b","songDiff":2,"noteSpeed":2,"isDownscroll":false})"},
        {"songNotes with a text",
         R"({"songNotes":[1,"x"],"songName":"b","songDiff":2,"noteSpeed":2,"isDownscroll":false})"},
        {"songName not a text", R"({"songNotes":[],"songName":3,"songDiff":2,"noteSpeed":2,"isDownscroll":false})"},
        {"songDiff out of range", R"({"songNotes":[],"songName":"b","songDiff":3,"noteSpeed":2,"isDownscroll":false})"},
        {"songDiff a fraction", R"({"songNotes":[],"songName":"b","songDiff":1.5,"noteSpeed":2,"isDownscroll":false})"},
        {"noteSpeed zero", R"({"songNotes":[],"songName":"b","songDiff":1,"noteSpeed":0,"isDownscroll":false})"},
        {"noteSpeed a text", R"({"songNotes":[],"songName":"b","songDiff":1,"noteSpeed":"2","isDownscroll":false})"},
        {"isDownscroll missing", R"({"songNotes":[],"songName":"b","songDiff":1,"noteSpeed":2})"},
        {"noteOffset a text", "{" + good + R"(,"noteOffset":"12"})"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        folder.write("assets/replays/broken.tolvanReplay", c.text);
        // A new capture for each case, so a "failed!" from an earlier case cannot satisfy this
        // one.
        TraceCapture traces;
        const auto loaded = Replay::LoadReplay("broken.tolvanReplay");
        EXPECT_EQ(loaded->replay.songName, "Tutorial") << c.what;
        EXPECT_TRUE(loaded->replay.songNotes.empty()) << c.what;
        EXPECT_TRUE(traces.contains("failed!\n")) << c.what;
    }
    // A capture's destructor clears the trace hook, so two must not overlap. The loop's last one
    // has gone by now.
    TraceCapture traces;
    EXPECT_EQ(Replay::LoadReplay("missing.tolvanReplay")->replay.songName, "Tutorial");
    EXPECT_TRUE(traces.contains("failed!\n"));

    // The counterpart to the refusals: the same members in a complete object load, so the cases
    // above fail for what they changed.
    folder.write("assets/replays/good.tolvanReplay", "{" + good + "}");
    const auto loaded = Replay::LoadReplay("good.tolvanReplay");
    EXPECT_EQ(loaded->replay.songName, "bopeebo");
    EXPECT_EQ(loaded->replay.songNotes, (std::vector<double>{1, 2}));
    EXPECT_EQ(loaded->replay.replayGameVer, ""); // an old file without a version reads as outdated
    EXPECT_EQ(loaded->replay.noteOffset, 0) << "a file without the offset was recorded at 0";
}

TEST_F(ReplayTest, TheNoteOffsetOfTheRunIsWrittenAndReadBackUnderTheSameVersion) {
    ASSERT_TRUE(Replay("na").SaveReplay({1012.5}, -12.5));
    const std::string file = replayFiles().at(0);
    const std::string text = folder.read("assets/replays/" + file);
    EXPECT_NE(text.find(R"("replayGameVer":"1.0")"), std::string::npos) << text;
    // The closing brace in the searched text pins noteOffset as the last member.
    EXPECT_NE(text.find(R"("noteOffset":-12.5})"), std::string::npos) << text;
    const auto loaded = Replay::LoadReplay(file);
    ASSERT_TRUE(loaded->loaded);
    EXPECT_EQ(loaded->replay.noteOffset, -12.5);
    EXPECT_EQ(loaded->replay.toJson(), text);
}

TEST_F(ReplayTest, OnlyTheSongNamePartIsMadeSafe) {
    // Path separators, reserved characters and control characters each become one hyphen, while a
    // pair of dots becomes a single one. So "../../etc/x" gives four hyphens before "etc", and
    // "..." gives "-" for its first two dots and keeps the third. Single dots, spaces, brackets
    // and accented letters stay.
    const std::pair<const char*, const char*> cases[] = {
        {"Dad Battle", "Dad Battle"},
        {"Café Fight", "Café Fight"},
        {"Philly Nice (Remix)", "Philly Nice (Remix)"},
        {"tutorial/tutorial", "tutorial-tutorial"},
        {"../../etc/x", "----etc-x"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i"},
        {"line\nbreak\ttab", "line-break-tab"},
        {"v1.5", "v1.5"},
        {"...", "-."},
    };
    for (const auto& [song, safe] : cases) EXPECT_EQ(Replay::fileSafeName(song), safe) << song;

    PlayState::SONG->song = "../tutorial/tutorial";
    ASSERT_TRUE(Replay("na").SaveReplay({1}));
    const auto files = replayFiles();
    ASSERT_EQ(files.size(), 1u);
    // Searching backwards from position 0 is a prefix test. "../" turns into two hyphens, which
    // follow the one after "replay", hence three in a row.
    EXPECT_EQ(files[0].rfind("replay---tutorial-tutorial-time", 0), 0u) << files[0];
}

TEST_F(ReplayTest, AFailedWriteIsTracedAndLeavesOtherReplaysAlone) {
    folder.write("assets/replays/replay-old-time1.tolvanReplay", "kept");
    PlayState::SONG->song = std::string(300, 'x'); // longer than a file name may be
    TraceCapture traces;
    EXPECT_FALSE(Replay("na").SaveReplay({1, 2}));
    EXPECT_TRUE(traces.contains("failed to save replay"));
    // The exact list also shows that the failed save left no partial file behind.
    EXPECT_EQ(replayFiles(), std::vector<std::string>{"replay-old-time1.tolvanReplay"});
    EXPECT_EQ(folder.read("assets/replays/replay-old-time1.tolvanReplay"), "kept");

    // Without a chart there is nothing to name or record, and the save returns false instead of
    // using the null pointer.
    PlayState::SONG = nullptr;
    EXPECT_FALSE(Replay("na").SaveReplay({}));
}

TEST_F(ReplayTest, AMissingReplayFolderIsMade) {
    // The scratch folder starts empty and no file was written into it first, so the save itself
    // has to create assets/replays.
    ASSERT_TRUE(Replay("na").SaveReplay({}));
    EXPECT_EQ(replayFiles().size(), 1u);
}

} // namespace
