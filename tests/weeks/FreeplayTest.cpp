// Free play: the list file, selection and difficulty wrap, the score count, the preview,
// what Accept writes into the song context, and lists too long or too wide to build whole.
#include "MenuFixture.h"
#include "characters/HealthIcon.h"
#include "frame/Highscore.h"
#include "menus/Alphabet.h"
#include "menus/CharacterState.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "menus/MenuList.h"
#include "support/ResidentMemory.h"

#include "engine/media/Key.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <chrono>
#include <fstream>

namespace {

using engine::Key;

class Freeplay : public MenuFixture {
protected:
    // Set in the constructor, which the test framework runs before SetUp, so the setting is in
    // place before a game starts. The tests read the results in sounds and tracks.
    Freeplay() { gameSetup.recordsSounds = true; }

    // The overlay is reached through static calls and would outlast the test, so it is cleared
    // before the fixture takes down the rest.
    void TearDown() override {
        engine::ModOverlay::clear();
        MenuFixture::TearDown();
    }

    // Replaces the list file through a mod folder of the test's own.
    void useList(const std::string& text) {
        const std::filesystem::path mods = store / "mods";
        std::filesystem::create_directories(mods / "list/assets/data");
        // The temporary stream is closed at the end of this statement, so the file is complete on
        // disk before the overlay is set up.
        std::ofstream(mods / "list/assets/data/freeplaySonglist.txt") << text;
        engine::ModOverlay::init(mods.string(), {"list"});
    }
};

// Pins how a line is split at its colons into name, character and week, with each missing part
// falling back to an empty text or week 0. Parts after the third are ignored.
TEST_F(Freeplay, EveryLineOfTheListFileIsOneEntry) {
    struct Case {
        const char* line;
        const char* name;
        const char* character;
        int week;
    };
    // The week takes leading digits, so "3rd" gives 3. "x" has none and gives 0, and 99999999999
    // does not fit an int and gives 0 as well.
    const Case cases[] = {
        {"Fresh:dad:1", "Fresh", "dad", 1},
        {"Dad Battle:dad:1:extra", "Dad Battle", "dad", 1},
        {"Kick Punch:onion:x", "Kick Punch", "onion", 0},
        {"Pico:pico:3rd", "Pico", "pico", 3},
        {"Fresh:dad:99999999999", "Fresh", "dad", 0},
        {"::", "", "", 0},
        {"Fresh:dad", "Fresh", "dad", 0},
        {"Fresh", "Fresh", "", 0},
        {"", "", "", 0},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.emplace_back(c.line);
    // Cleared so that the last check covers parseList alone: even malformed lines are accepted
    // without a trace.
    traces.clear();
    const std::vector<SongMetadata> entries = FreeplayState::parseList(lines);
    ASSERT_EQ(entries.size(), std::size(cases)) << "nothing is skipped";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_EQ(entries[i].songName, cases[i].name);
        EXPECT_EQ(entries[i].songCharacter, cases[i].character);
        EXPECT_EQ(entries[i].week, cases[i].week);
    }
    EXPECT_TRUE(traces.empty());
}

// Without a character list each song gets "dad". A list of one serves the whole week, and a longer
// list is matched by position, so the third song of a week with two characters gets an empty one
// instead of reading past the end.
TEST_F(Freeplay, AddWeekGivesTheCharactersInOrderOrOneForAll) {
    FreeplayState screen;
    screen.addWeek({"A", "B"}, 3);
    const std::vector<std::string> one = {"pico"};
    screen.addWeek({"C", "D"}, 4, &one);
    const std::vector<std::string> pair = {"mom", "dad"};
    screen.addWeek({"E", "F", "G"}, 5, &pair);
    ASSERT_EQ(screen.songs.size(), 7u);
    const char* expected[] = {"dad", "dad", "pico", "pico", "mom", "dad", ""};
    for (std::size_t i = 0; i < screen.songs.size(); ++i) EXPECT_EQ(screen.songs[i].songCharacter, expected[i]) << i;
    EXPECT_EQ(screen.songs[6].week, 5);
}

// Checks the state right after the first frame, then again once the fade has had time to finish.
TEST_F(Freeplay, OpeningShowsTheFirstSongOnNormalAndStartsItsPreviewSilently) {
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->songs.size(), 22u);
    EXPECT_EQ(screen->songs[0].songName, "Tutorial");
    EXPECT_EQ(screen->curSelected, 0);
    EXPECT_EQ(screen->diffText->text(), "NORMAL");
    // Opening the screen already plays the scroll sound once, without a key press. Tests that
    // count sounds have to allow for it.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Paths::sound("scrollMenu")), 1);
    ASSERT_EQ(tracks, std::vector<std::string>{Paths::inst("Tutorial")});
    EXPECT_LT(engine::G::sound().music->volume(), 0.05);
    ASSERT_EQ(screen->grpSongs->length(), 22u);
    // Rows near the screen are built together with their icon. The selected row is opaque and its
    // neighbour is dimmed to 0.6.
    for (std::size_t i : {0u, 1u}) {
        const auto icon = std::dynamic_pointer_cast<HealthIcon>(screen->grpSongs->companion(i));
        ASSERT_TRUE(icon) << "row " << i << " is on screen with its icon";
        EXPECT_DOUBLE_EQ(icon->alpha, i == 0 ? 1 : 0.6);
    }
    // 240 frames are two seconds on the fixture's clock of 120 frames a second.
    step(240);
    EXPECT_NEAR(engine::G::sound().music->volume(), 0.7, 0.01) << "the preview fades in to 0.7 and stops";
}

// Both wraps are tested in both directions, and the rows' targets are checked afterwards, since a
// wrap moves the whole list and not just the selection.
TEST_F(Freeplay, SelectionAndDifficultyWrap) {
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    const int last = static_cast<int>(screen->songs.size()) - 1;
    press(Key::UP);
    EXPECT_EQ(screen->curSelected, last);
    press(Key::DOWN);
    EXPECT_EQ(screen->curSelected, 0);
    tracks.clear();
    // Unlike left and right on the alternate pause screen, each key counts here: up goes from 0 to
    // the last song and down returns to 0. Each move restarts the preview, hence two tracks.
    press({Key::UP, Key::DOWN});
    EXPECT_EQ(screen->curSelected, 0) << "up and down together come back";
    EXPECT_EQ(tracks.size(), 2u) << "and restart the preview twice";
    // Difficulty starts at 1, so the first left gives 0 (easy) and the second wraps to 2 (hard).
    press(Key::LEFT);
    press(Key::LEFT);
    EXPECT_EQ(screen->diffText->text(), "HARD") << "left on easy gives hard";
    press(Key::RIGHT);
    EXPECT_EQ(screen->diffText->text(), "EASY") << "right on hard gives easy";
    // With song 0 selected, row k has to aim k places below it. The list holds these values for
    // every entry, whereas row(k) is null for a row that is not built, so the sprite is compared
    // only when there is one.
    for (std::size_t k = 0; k < screen->grpSongs->length(); ++k) {
        EXPECT_DOUBLE_EQ(screen->grpSongs->targetY(k), static_cast<double>(k));
        EXPECT_DOUBLE_EQ(screen->grpSongs->alpha(k), k == 0 ? 1.0 : 0.6);
        if (const auto row = screen->grpSongs->row(k)) {
            EXPECT_DOUBLE_EQ(row->targetY, static_cast<double>(k));
            EXPECT_DOUBLE_EQ(row->alpha, k == 0 ? 1.0 : 0.6);
        }
    }
}

// Covers the pure counting step first, then the stored score as the screen shows it.
TEST_F(Freeplay, TheScoreIsLookedUpByTheListNameAndCountsUpWithASnap) {
    std::vector<int> rising;
    // Each step covers 40% of the remaining distance and drops the fraction: 784 + 0.4 * 216 =
    // 870.4 gives 870. From 989 the step reaches 993, which is close enough to snap to 1000, while
    // 989 itself, 11 away, was left standing. Without the snap the rounding would stall the count
    // short of its target and this loop would not end.
    for (int shown = 0; shown != 1000;) rising.push_back(shown = FreeplayState::stepScore(shown, 1000));
    EXPECT_EQ(rising, (std::vector<int>{400, 640, 784, 870, 922, 953, 971, 982, 989, 1000}));
    std::vector<int> falling;
    // Falling works the same way: 216 - 86.4 = 129.6 gives 129. The step from 16 reaches 9 and
    // snaps to 0.
    for (int shown = 1000; shown != 0;) falling.push_back(shown = FreeplayState::stepScore(shown, 0));
    EXPECT_EQ(falling, (std::vector<int>{600, 360, 216, 129, 77, 46, 27, 16, 0}));

    // The key is the name as the list spells it, with its space, plus the difficulty suffix. Three
    // times down and once right from normal lead to that song on hard.
    Highscore::setScore("Dad Battle-hard", 777);
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    press(Key::DOWN);
    press(Key::DOWN);
    press(Key::DOWN);
    press(Key::RIGHT);
    // The target is set at once, while the shown text needs some frames to count up to it. 30
    // frames are ample for 777.
    EXPECT_EQ(screen->intendedScore, 777);
    step(30);
    EXPECT_EQ(screen->scoreText->text(), "PERSONAL BEST:777");
    EXPECT_EQ(tracks.back(), Paths::inst("Dad Battle"));
}

TEST_F(Freeplay, AcceptWritesTheFreePlayContextForTheChosenSong) {
    // Values that free play must treat differently: the story flag has to be cleared, and the
    // playlist has to stay as it is.
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"Unchanged"};
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 20; ++i) press(Key::DOWN); // "Drivers Test:mooselini:1"
    // Left from normal gives easy, so the chart asked for carries the "-easy" suffix and the
    // stored difficulty is 0.
    press(Key::LEFT);
    ASSERT_EQ(screen->songs[static_cast<std::size_t>(screen->curSelected)].songName, "Drivers Test");
    traces.clear();
    press(Key::ENTER);
    ASSERT_TRUE(PlayState::SONG);
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    EXPECT_EQ(PlayState::storyWeek, 1);
    EXPECT_EQ(PlayState::storyPlaylist, std::vector<std::string>{"Unchanged"});
    EXPECT_GE(tracedCount("drivers-test-easy"), 1);
    EXPECT_EQ(tracedCount("CUR WEEK1"), 1);
    // The song context is written on the frame of the key press, and the switch of screens is
    // checked after two more frames.
    step(2);
    ASSERT_TRUE(std::dynamic_pointer_cast<CharacterState>(current()));
    press(Key::ESCAPE);
    step();
    auto fresh = std::dynamic_pointer_cast<FreeplayState>(current());
    ASSERT_TRUE(fresh) << "Back from the character select";
    // Back builds a new screen instead of reviving the old one, so song 20 and easy are forgotten
    // and the defaults return.
    EXPECT_NE(fresh, screen);
    EXPECT_EQ(fresh->curSelected, 0);
    EXPECT_EQ(fresh->curDifficulty, 1);
}

// With no entries there is no valid selection, so each key handler has to cope with an empty list:
// up has nothing to wrap to, and Accept must neither load a song nor leave the screen.
TEST_F(Freeplay, AMissingListGivesAnEmptyScreenOnWhichAcceptDoesNothing) {
    enterGameFolder({"data/freeplaySonglist.txt"});
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->songs.empty());
    // The missing file is reported once and then treated like a file without lines.
    EXPECT_EQ(tracedCount("no text file at \"" + Paths::txt("freeplaySonglist") + "\", using no lines"), 1);
    press(Key::UP);
    press(Key::LEFT);
    press(Key::ENTER);
    step(3);
    EXPECT_EQ(current(), screen);
    EXPECT_FALSE(PlayState::SONG);
    press(Key::ESCAPE);
    step();
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(current())) << "Back still leads to the main menu";
}

TEST_F(Freeplay, ShortAndEmptyLinesAreEntriesToo) {
    // Three lines give three entries. The newline at the end of the file does not start a fourth.
    useList("Fresh:dad\n\nnothing here\n");
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->songs.size(), 3u);
    ASSERT_EQ(screen->grpSongs->length(), 3u);
    EXPECT_EQ(screen->grpSongs->row(1)->text, "") << "an empty line is a song named \"\"";
    EXPECT_EQ(screen->grpSongs->row(2)->text, "nothing here");

    // The empty name has no chart: Accept is a traced no-op.
    press(Key::DOWN);
    traces.clear();
    press(Key::ENTER);
    step(3);
    EXPECT_EQ(current(), screen);
    EXPECT_FALSE(PlayState::SONG);
    // The message ends right after the colon and space because the song's name is empty.
    EXPECT_EQ(tracedCount("the chart cannot be read: "), 1);

    // "Fresh:dad" plays at week 0.
    press(Key::UP);
    press(Key::ENTER);
    ASSERT_TRUE(PlayState::SONG);
    // The line has no third part, so the week falls back to 0 and the song can still be played.
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_EQ(tracedCount("CUR WEEK0"), 1);
}

// The shown text and the stored name part ways here: the row is cut to 256 characters, while the
// entry and the chart lookup keep the full 1048576 bytes.
TEST_F(Freeplay, ANameOfAMegabyteShowsItsFirstCharactersAndStaysWholeBehind) {
    const std::string name(1 << 20, 'a');
    enterGameFolder();
    useList("Bopeebo:bf:1\n" + name + ":dad:1\nFresh:dad:1\n");
    watchOutsideWrites();
    // Memory and time are taken before the screen is built, so building it counts towards both
    // limits: 300 megabytes and 20 seconds of real time, not of the hand-driven clock.
    const double before = testgame::residentMegabytes();
    const auto started = std::chrono::steady_clock::now();
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    step(120);
    press(Key::DOWN);
    step(60);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 20);
    EXPECT_LT(testgame::residentMegabytes() - before, 300) << "the row is not laid out whole";

    ASSERT_EQ(screen->songs.size(), 3u);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of a megabyte each.
    EXPECT_TRUE(screen->songs[1].songName == name) << "the entry keeps the name as read";
    ASSERT_TRUE(screen->grpSongs->row(1));
    EXPECT_EQ(screen->grpSongs->row(1)->text, std::string(256, 'a'));
    EXPECT_GE(tracedCount("free-play line 2 is 1048576 bytes long; 256 characters a line and 16 lines of it are shown"),
              1);

    // The whole name is the song's key: its chart is looked for under it, and there is none.
    traces.clear();
    // The long song is still selected from the single press of down above.
    press(Key::ENTER);
    step(3);
    EXPECT_EQ(current(), screen);
    EXPECT_EQ(tracedCount("the chart cannot be read: " + name), 1);
    expectNothingWrittenOutside();
}

// The list length and the number of built rows are separate: length() counts entries, while row(i)
// is null until entry i comes near the screen.
TEST_F(Freeplay, AListOfTenThousandLinesBuildsOnlyTheRowsInView) {
    std::string list;
    for (int i = 0; i < 10000; ++i) list += "Song " + std::to_string(i) + ":dad:1\n";
    enterGameFolder();
    useList(list);
    watchOutsideWrites();
    const double before = testgame::residentMegabytes();
    const auto started = std::chrono::steady_clock::now();
    auto screen = start<FreeplayState>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->grpSongs->length(), 10000u);
    // Counts the rows that exist at this moment by asking for every index. The query itself must
    // not build rows, or the count would be the full 10000.
    const auto builtRows = [&screen] {
        std::size_t built = 0;
        for (std::size_t i = 0; i < screen->grpSongs->length(); ++i) built += screen->grpSongs->row(i) ? 1 : 0;
        return built;
    };
    // Up wraps to the last song: the whole list glides past and settles around it.
    press(Key::UP);
    // The peak is taken over every frame of the glide, because rows built in passing and dropped
    // again would not show up in a count made at the end.
    std::size_t mostBuilt = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        mostBuilt = std::max(mostBuilt, builtRows());
    }
    // The first up wrapped from 0 to 9999, and 20 more lead to 9979.
    for (int i = 0; i < 20; ++i) press(Key::UP);
    step(120);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 30);
    EXPECT_LT(testgame::residentMegabytes() - before, 300);
    EXPECT_LT(mostBuilt, 40u) << "only rows near the screen are built";

    EXPECT_EQ(screen->curSelected, 9979);
    const auto row = screen->grpSongs->row(9979);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, "Song 9979");
    EXPECT_NEAR(row->y, engine::G::height * 0.48, 1) << "the selected row stands at the menu place";
    EXPECT_NEAR(row->x, 90, 1);
    // Row 0 was in view when the screen opened, so its absence shows that rows are released and
    // not merely built late.
    EXPECT_FALSE(screen->grpSongs->row(0)) << "rows far off screen are dropped";
    EXPECT_DOUBLE_EQ(screen->grpSongs->companion(9979)->alpha, 1);
    expectNothingWrittenOutside();
}

// Both failures must look the same to the player: the screen stays, no song is set, and the week
// keeps its start value of 0 although the lines say 1 and 2.
TEST_F(Freeplay, AnUnreadableChartOrAnEscapingNameLeavesTheScreenAsItWas) {
    useList(std::string("../../../etc/passwd:dad:1\nNo Such Song:dad:2\n"));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row == 0 ? "a name leaving the asset tree" : "a song without a chart");
        resetContext();
        auto screen = start<FreeplayState>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->songs.size(), 2u);
        if (row == 1) press(Key::DOWN);
        traces.clear();
        press(Key::ENTER);
        step(3);
        EXPECT_EQ(current(), screen);
        EXPECT_FALSE(PlayState::SONG);
        EXPECT_EQ(PlayState::storyWeek, 0);
        // The lookup uses the name in lower case with dashes for spaces, so "No Such Song" is
        // reported as "no-such-song". The path-like name has nothing to convert and appears as
        // written.
        EXPECT_EQ(tracedCount(std::string("the chart cannot be read: ") +
                              (row == 0 ? "../../../etc/passwd" : "no-such-song")),
                  1);
        // The music object still exists, with length 0, so code that uses it needs no special case
        // for a song without an instrumental.
        ASSERT_TRUE(engine::G::sound().music) << "a missing instrumental plays silence";
        EXPECT_DOUBLE_EQ(engine::G::sound().music->length(), 0);
    }
}

} // namespace
