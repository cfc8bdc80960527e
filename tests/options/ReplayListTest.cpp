// The replay list over fixture folders: the rows and details of good, broken and foreign files,
// empty and missing folders, the week of a replay's song, Accept into the song screen, and
// folders and names too large to show whole.
#include "OptionsFixture.h"
#include "frame/PlayerSettings.h"
#include "menus/Alphabet.h"
#include "menus/MenuList.h"
#include "options/LoadReplayState.h"
#include "options/OptionsMenu.h"
#include "play/HelperFunctions.h"
#include "play/Replay.h"
#include "play/ReplayData.h"
#include "support/ResidentMemory.h"

#include "engine/media/Key.h"
#include "engine/render/Text.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using engine::Key;

namespace {

// Makes a replay file's text with the game's own writer, so the fixtures have the layout the list
// reads. The version defaults to the current one, which the details show as "Latest"; any other
// value has to be passed in.
std::string replayText(const std::string& song, int diff, const std::string& version = Replay::version) {
    ReplayData record;
    record.timestamp = "2026-12-31 10:00:00";
    record.songName = song;
    record.songDiff = diff;
    record.replayGameVer = version;
    // One whole and one fractional time, so that the playback test can see both come back
    // unchanged.
    record.songNotes = {1200, 1800.5};
    return record.toJson();
}

// A working folder that sees the game's asset tree, except for a replay folder of its own.
class ReplayListTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        enterGameFolder();
    }
    fs::path replays() const { return gameFolder->replays(); }
    // Replaces a file of the same name. Binary mode keeps the bytes as given, and the temporary
    // stream closes at the end of the statement, so the file is complete before a list is opened.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(replays() / name, std::ios::binary) << text;
    }
    // Opens the list as the options entry does.
    LoadReplayState& open() {
        // Each call starts a new list screen, so a test has to write its files first and call this
        // again to see a changed folder.
        startGame([] { return std::make_shared<LoadReplayState>(); });
        step();
        list = screen<LoadReplayState>();
        // ASSERT macros work only in functions that return void, so this one records the failure
        // with EXPECT.
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // The texts of the rows, every one of them on screen.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        // Rows far from the screen may not be built and come back null, which counts as a failure
        // here. This helper is therefore for short lists; the test with ten thousand files asks
        // for its rows one by one.
        for (std::size_t i = 0; i < list->grpControls->length(); ++i) {
            const auto row = list->grpControls->row(i);
            EXPECT_TRUE(row) << "row " << i << " is built";
            if (row) out.push_back(row->text);
        }
        return out;
    }
    // Returns the exact bytes, for comparing a file before and after; a file that cannot be opened
    // gives an empty string.
    std::string read(const std::string& name) const {
        std::ifstream file(replays() / name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string details() const { return list->poggerDetails->text(); }

    // Replaced by each open(); tests also compare it with the current screen to show that no
    // switch took place.
    std::shared_ptr<LoadReplayState> list;
};

} // namespace

TEST_F(ReplayListTest, RowsFollowTheFolderInCharacterOrderWhateverTheFilesHold) {
    write("b.json", "{}");
    write("A.json", "not json at all");
    write("a.json", replayText("fresh", 0));
    // The label stops before "time" and gains the difficulty, so this name with difficulty 2
    // becomes "replay-bopeebo- HARD". Difficulty 0 reads EASY and 1 NORMAL, which is also what a
    // file without a usable record gets.
    write("replay-bopeebo-time1767175200000.tolvanReplay", replayText("bopeebo", 2));
    open();
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"A.json NORMAL", "a.json EASY", "b.json NORMAL", "replay-bopeebo- HARD"}));
    // The full file names are kept in the same order as the rows, so a row's index also finds its
    // file. Capital A sorts before small a by character code.
    EXPECT_EQ(
        list->actualNames,
        (std::vector<std::string>{"A.json", "a.json", "b.json", "replay-bopeebo-time1767175200000.tolvanReplay"}));
    // An unreadable file shows the record a replay starts with.
    EXPECT_NE(details().find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos) << details();
    EXPECT_EQ(list->grpControls->alpha(0), 1.0);
    EXPECT_EQ(list->grpControls->alpha(1), 0.6);
    // The list's own alpha and that of the built row must agree: full for the selected row, 0.6
    // for the others.
    EXPECT_EQ(list->grpControls->row(0)->alpha, 1.0);
    EXPECT_EQ(list->grpControls->row(1)->alpha, 0.6);

    // Up from row 0 wraps to row 3, the only one of the four whose name has a time part, and the
    // details change to its record.
    press(Key::UP);
    EXPECT_EQ(list->curSelected, 3);
    EXPECT_EQ(details(), "Replay Details - \nDate Created: 2026-12-31 10:00:00\nSong: bopeebo\nReplay Version: Latest");
    press(Key::DOWN);
    EXPECT_EQ(list->curSelected, 0);
}

TEST_F(ReplayListTest, AnotherFormatVersionShowsOutdatedAndStillPlays) {
    write("replay-bopeebo-time1.tolvanReplay", replayText("bopeebo", 1, "0.9"));
    open();
    EXPECT_NE(details().find("Replay Version: OUTDATED"), std::string::npos);
    // The version only changes the text shown; it does not stop the replay from being loaded.
    EXPECT_TRUE(list->playSelected());
}

TEST_F(ReplayListTest, AnEmptyOrMissingFolderShowsNoReplaysAndAcceptDoesNothing) {
    // The empty folder has to come first, because the second pass removes the folder and nothing
    // puts it back.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        if (missing) fs::remove_all(replays());
        traces.clear();
        open();
        EXPECT_EQ(rows(), std::vector<std::string>{"No Replays..."});
        // The "No Replays..." row has no file behind it, so there is nothing for Accept to load.
        EXPECT_TRUE(list->actualNames.empty());
        // Searching backwards from position 0 finds the prefix only at the very start, so this is
        // a "starts with" check. The date after the prefix is left out of the comparison.
        EXPECT_EQ(details().substr(0, details().find("\nSong:")).rfind("Replay Details - \nDate Created: ", 0), 0u);
        EXPECT_NE(details().find("\nSong: Tutorial\nReplay Version: Latest"), std::string::npos);
        press(Key::ENTER);
        EXPECT_EQ(screen<LoadReplayState>(), list);
        EXPECT_FALSE(PlayState::loadRep);
        // Only a missing folder leaves a trace; an empty one is a normal state and stays silent.
        EXPECT_EQ(missing, traced("cannot be listed; no replays are shown"));
        press(Key::ESCAPE);
        step();
        EXPECT_NE(screen<OptionsMenu>(), nullptr);
    }
}

TEST_F(ReplayListTest, TheWeekOfASongIsFoundInAnyCaseButNotUnderAnotherSpelling) {
    // The folder is empty here: the lookup needs a list screen but no replay.
    open();
    const std::pair<const char*, int> cases[] = {
        {"bopeebo", 1},       {"Bopeebo", 1},    {"winter-horrorland", 5}, {"WINTER-HORRORLAND", 5},
        {"Dadbattle", 1},     {"Dad Battle", 0}, {"tutorial", 0},          {"thorns", 6},
        {"satin-panties", 4}, {"", 0},
    };
    // Week 0 has two meanings: it is the right week for "tutorial", and also the answer for names
    // that are not found, such as "Dad Battle" with its space or the empty name.
    for (const auto& [song, week] : cases) EXPECT_EQ(list->getWeekNumbFromSong(song), week) << song;
}

TEST_F(ReplayListTest, RecordsThatCannotBePlayedKeepTheirRowAndAcceptDoesNothing) {
    struct Case {
        const char* what;
        std::string text;
        const char* trace;
    };
    std::string wrongType = replayText("bopeebo", 1);
    // Swaps the seven letters and their two quotes for the number 12, so the file stays valid JSON
    // but the song name has the wrong type.
    wrongType.replace(wrongType.find("\"bopeebo\""), 9, "12");
    std::string noName = replayText("bopeebo", 1);
    // Cuts 21 characters, the leading comma included, so what remains is valid JSON that lacks
    // only the field. If the text were not there, replace() would throw rather than leave the
    // record intact.
    noName.replace(noName.find(",\"songName\":\"bopeebo\""), 21, "");
    // The first four fail as records, the next three hold a name that could lead out of the
    // chart's folder, and the last is well formed but has no chart. The trace tells which check
    // refused it.
    const Case cases[] = {
        {"malformed", "{\"songName\": \"bopeebo\", ", "is not a replay"},
        {"not a replay", "a shopping list", "is not a replay"},
        {"missing fields", noName, "is not a replay"},
        {"wrong types", wrongType, "is not a replay"},
        {"slash", replayText("../week1/bopeebo", 1), "which cannot be a chart"},
        {"dots", replayText("..", 1), "which cannot be a chart"},
        {"backslash", replayText("data\\bopeebo", 1), "which cannot be a chart"},
        {"no chart", replayText("no-such-song", 1), "which has no chart of that difficulty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty folder, so its file is the only row and the selected one.
        fs::remove_all(replays());
        fs::create_directories(replays());
        write("replay-x-time1.tolvanReplay", c.text);
        traces.clear();
        open();
        EXPECT_EQ(rows(), std::vector<std::string>{"replay-x- NORMAL"});
        press(Key::ENTER);
        // Another frame, so that a switch to the song screen would have had time to show.
        step();
        EXPECT_EQ(screen<LoadReplayState>(), list);
        EXPECT_FALSE(PlayState::loadRep);
        // The refusal comes before any song state is set, so neither the chart nor the replay flag
        // is left behind.
        EXPECT_EQ(PlayState::SONG, nullptr);
        EXPECT_FALSE(game->switchPending());
        bool found = false;
        // Looks through every trace line, since others may be written around the one expected.
        for (const std::string& line : traces) found = found || line.find(c.trace) != std::string::npos;
        EXPECT_TRUE(found) << c.trace;
    }
}

TEST_F(ReplayListTest, AcceptPlaysTheReplayBackOnANewSongScreen) {
    struct Case {
        std::string song;
        int diff;
        const char* chart; // lower-cased song name of the chart read
        int week;
    };
    const Case cases[] = {
        {"bopeebo", 2, "bopeebo", 1},
        {"winter-horrorland", 0, "winter-horrorland", 5},
        {"tutorial", 1, "tutorial", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.song);
        // Without this, the chart and replay left by the previous case could satisfy the checks
        // below.
        resetSongContext();
        fs::remove_all(replays());
        fs::create_directories(replays());
        write("replay-" + c.song + "-time1.tolvanReplay", replayText(c.song, c.diff));
        open();
        EXPECT_TRUE(list->playSelected());
        ASSERT_TRUE(PlayState::SONG);
        // Lower-cased because the chart may spell its song with capitals, unlike the name in the
        // replay.
        EXPECT_EQ(HelperFunctions::toLowerCase(PlayState::SONG->song), c.chart);
        EXPECT_TRUE(PlayState::loadRep);
        ASSERT_TRUE(PlayState::rep);
        EXPECT_EQ(PlayState::rep->replay.songNotes, (std::vector<double>{1200, 1800.5}));
        EXPECT_FALSE(PlayState::isStoryMode);
        EXPECT_EQ(PlayState::storyDifficulty, c.diff);
        EXPECT_EQ(PlayState::storyWeek, c.week);
        // The level follows the week of the song, so "bopeebo" gives "week1" and "tutorial" gives
        // "week0".
        EXPECT_EQ(Paths::currentLevel, std::optional<std::string>("week" + std::to_string(c.week)));
        EXPECT_TRUE(traced("loading replay-" + c.song + "-time1.tolvanReplay"));
    }
    // Through the keys: the song screen follows. A fresh list, so that no switch left pending by
    // the calls above opens the song screen while Enter is held (it would pause, and one pause in
    // a thousand is the alternate pause screen).
    open();
    press(Key::ENTER);
    step(2);
    EXPECT_NE(screen<PlayState>(), nullptr);
}

TEST_F(ReplayListTest, ASongNameOfAMegabyteIsShownCutAndTheFileIsLeftAsItIs) {
    // 1 << 20 is 1048576 characters, the length the trace below has to report.
    const std::string song(1 << 20, 'a');
    const std::string name = "replay-big-time1.tolvanReplay";
    write(name, replayText(song, 1));
    const std::string stored = read(name);
    // The watch and both baselines are set after the fixture file is written and before the list
    // opens, so they cover only the work of the list.
    watchOutsideWrites();
    const double before = testgame::residentMegabytes();
    const auto started = std::chrono::steady_clock::now();
    open();
    // With a single row the cursor wraps back onto the same one.
    press(Key::DOWN);
    step(30);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 20);
    EXPECT_LT(testgame::residentMegabytes() - before, 300) << "the details are not laid out whole";

    // The name has no line break, so it is one line and only the limit of 256 characters a line
    // applies.
    EXPECT_EQ(details(),
              "Replay Details - \nDate Created: 2026-12-31 10:00:00\nSong: " + std::string(256, 'a') +
                  "\nReplay Version: Latest");
    EXPECT_TRUE(traced("the song name of the replay " + name +
                       " is 1048576 bytes long; 256 characters a line and 16 lines of it are shown"));
    EXPECT_EQ(rows(), std::vector<std::string>{"replay-big- NORMAL"});

    // The record keeps the whole name: it is the chart looked for, and there is none.
    traces.clear();
    EXPECT_FALSE(list->playSelected());
    EXPECT_TRUE(traced("which has no chart of that difficulty"));
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of a megabyte each.
    EXPECT_TRUE(read(name) == stored) << "the file is left as it is";
    expectNothingWrittenOutside();
}

TEST_F(ReplayListTest, TenThousandReplaysWithLongNamesOpenAtOnceAndBuildOnlyTheRowsInView) {
    const std::string text = replayText("bopeebo", 2);
    const std::string stem(172, 'b');
    std::vector<std::string> names;
    for (int i = 0; i < 10000; ++i) {
        // Each time has 13 digits, from 1767175200000 to 1767175209999, so character order equals
        // number order and the names are already sorted the way the list must show them.
        names.push_back("replay-" + stem + "-time" + std::to_string(1767175200000LL + i) + ".tolvanReplay");
        write(names.back(), text);
    }
    // 7 for "replay-", 172 for the stem, 5 for "-time", 13 digits and 13 for the extension.
    ASSERT_EQ(names.back().size(), 210u);
    watchOutsideWrites();
    const double before = testgame::residentMegabytes();
    const auto started = std::chrono::steady_clock::now();
    open();
    // Wraps from the first row to the last, the longest jump the list can make.
    press(Key::UP);
    std::size_t mostBuilt = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        std::size_t built = 0;
        // Counted in every frame, since the peak may come while the list scrolls and not once it
        // has settled.
        for (std::size_t i = 0; i < list->grpControls->length(); ++i) built += list->grpControls->row(i) ? 1 : 0;
        mostBuilt = std::max(mostBuilt, built);
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 60);
    EXPECT_LT(testgame::residentMegabytes() - before, 500);
    EXPECT_LT(mostBuilt, 40u) << "only rows near the screen are built";

    ASSERT_EQ(list->grpControls->length(), 10000u);
    // All the names are known although only a few rows are built, so the saving is in the rows and
    // not in the listing.
    EXPECT_EQ(list->actualNames, names);
    EXPECT_EQ(list->curSelected, 9999);
    const auto row = list->grpControls->row(9999);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, "replay-" + stem + "- HARD");
    // After 120 frames the selected row has come to rest at 48% of the screen's height, to within
    // a pixel.
    EXPECT_NEAR(row->y, engine::G::height * 0.48, 1);
    EXPECT_EQ(details(), "Replay Details - \nDate Created: 2026-12-31 10:00:00\nSong: bopeebo\nReplay Version: Latest");
    expectNothingWrittenOutside();
}
