// The pause overlay's menu: navigation, the offset step with its marker rename, and what
// restart and exit leave behind.
#include "SongFixture.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/OffsetMarker.h"
#include "menus/PauseSubState.h"
#include "play/Replay.h"

#include "engine/media/Key.h"
#include "engine/media/Sound.h"
#include "engine/render/Text.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Key;

// Points OffsetMarker at a data folder inside the fixture's store, so marker renames work on files
// the test made itself.
class PauseMenu : public SongFixture {
protected:
    fs::path data;

    void SetUp() override {
        SongFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before the folders are made.
        if (IsSkipped()) return;
        data = store / "data";
        fs::create_directories(data / "tutorial");
        // The trailing slash belongs to the value, as it does in the default that TearDown puts
        // back.
        OffsetMarker::dataFolder = data.string() + "/";
    }
    void TearDown() override {
        // dataFolder is static and outlives the test, so a later test would otherwise look in this
        // test's folder.
        OffsetMarker::dataFolder = "assets/data/";
        SongFixture::TearDown();
    }

    // A song paused a little after its start; the overlay takes input from the next frame on.
    PauseSubState& pause(SongRunner& runner) {
        runner.runUntil(300);
        press(runner, {Key::ENTER});
        // The caller gets a plain reference and no ownership: the overlay lives as long as the
        // screen keeps it as its sub-state, so the reference must not be used once the song is
        // resumed, restarted or left.
        auto overlay = std::dynamic_pointer_cast<PauseSubState>(runner.screen()->subState());
        EXPECT_TRUE(overlay);
        return *overlay;
    }

    // The keys go down together and are seen on the same frame, which lets a test check their
    // priority. The second step runs with the keys up, so that the same key counts as a new press
    // next time. One call therefore takes two frames.
    static void press(SongRunner& runner, std::initializer_list<int> keys) {
        for (int key : keys) engine::Keyboard::global().press(key);
        runner.step();
        for (int key : keys) engine::Keyboard::global().release(key);
        runner.step();
    }

    static std::vector<std::string> texts(const PauseSubState& overlay) {
        std::vector<std::string> out;
        // Slots of the group can be null, so they are skipped, and the result lists the shown
        // items in order.
        for (const auto& item : overlay.grpMenuShit->members)
            if (item) out.push_back(item->text);
        return out;
    }
};

TEST_F(PauseMenu, UpAndDownWrapAroundTheItems) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    PauseSubState& overlay = pause(runner);
    EXPECT_EQ(texts(overlay), (std::vector<std::string>{"Resume", "Restart Song", "Exit to menu"}));
    // From index 0 Up goes to 2, the last of three items; Down from 2 comes back to 0.
    press(runner, {Key::UP});
    EXPECT_EQ(overlay.curSelected, 2);
    press(runner, {Key::DOWN});
    EXPECT_EQ(overlay.curSelected, 0);
    press(runner, {Key::DOWN});
    // With index 1 selected, that item is opaque and the others are dimmed. targetY is the
    // distance from the selection, so item 0 gets 0 - 1 = -1.
    EXPECT_DOUBLE_EQ(overlay.grpMenuShit->members[1]->alpha, 1);
    EXPECT_DOUBLE_EQ(overlay.grpMenuShit->members[0]->alpha, 0.6);
    EXPECT_DOUBLE_EQ(overlay.grpMenuShit->members[0]->targetY, -1);
}

TEST_F(PauseMenu, OneDirectionActsPerFrameAndAcceptActsAfterIt) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    PauseSubState& overlay = pause(runner);
    // Up comes before Left and Right when they share a frame. If an offset key had acted as well,
    // "Resume" would be gone and index 2 would not exist.
    press(runner, {Key::UP, Key::LEFT, Key::RIGHT});
    EXPECT_EQ(overlay.curSelected, 2);
    EXPECT_DOUBLE_EQ(PlayState::songOffset, 0) << "only Up acted";
    EXPECT_FALSE(overlay.offsetChanged);
    press(runner, {Key::DOWN});           // back on "Resume"
    // Both keys arrive on one frame with the cursor on 0. The move is made first, so Enter takes
    // index 2; the other way round it would resume the song and leave no menu to find.
    press(runner, {Key::UP, Key::ENTER}); // "Exit to menu", the item above "Resume"
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
}

// The first step shortens the list from three items to two while the index stays. Index 1 named
// "Restart Song" and now names "Exit to menu". Index 2 no longer exists and becomes 0.
TEST_F(PauseMenu, TheFirstOffsetStepDropsResumeAndKeepsTheCursorIndex) {
    struct Case {
        int upPresses;
        int cursorAfter;
        const char* selectedAfter;
    };
    for (const Case c : {Case{0, 0, "Restart Song"}, Case{1, 0, "Restart Song"}, Case{2, 1, "Exit to menu"}}) {
        // Up from 0 wraps, so one press puts the cursor on (3 - 1) % 3 = 2 and two presses put it
        // on 1.
        SCOPED_TRACE("cursor at " + std::to_string((3 - c.upPresses) % 3));
        resetContext();
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        PauseSubState& overlay = pause(runner);
        for (int i = 0; i < c.upPresses; ++i) press(runner, {Key::UP});
        press(runner, {Key::LEFT});
        EXPECT_TRUE(overlay.offsetChanged);
        EXPECT_EQ(texts(overlay), (std::vector<std::string>{"Restart Song", "Exit to menu"}));
        EXPECT_EQ(overlay.curSelected, c.cursorAfter);
        EXPECT_EQ(overlay.menuItems[static_cast<std::size_t>(overlay.curSelected)], c.selectedAfter);
        EXPECT_DOUBLE_EQ(PlayState::songOffset, -1);
    }
}

TEST_F(PauseMenu, OffsetStepsRenameTheSongsMarkerAndShowTheValue) {
    // The marker is an empty file whose name carries the offset; closing the stream at once is
    // enough to create it.
    std::ofstream(data / "tutorial/0.offset").close();
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    PauseSubState& overlay = pause(runner);
    press(runner, {Key::LEFT});
    EXPECT_TRUE(fs::exists(data / "tutorial/-1.offset"));
    // The second step has to start from the name the first one left, 0 to -1 to -2, so both older
    // names must be gone afterwards.
    press(runner, {Key::LEFT});
    EXPECT_TRUE(fs::exists(data / "tutorial/-2.offset"));
    EXPECT_FALSE(fs::exists(data / "tutorial/0.offset"));
    EXPECT_FALSE(fs::exists(data / "tutorial/-1.offset"));
    EXPECT_EQ(overlay.perSongOffset->text(),
              "Additive Offset (Left, Right): -2 - Description - Adds value to global offset, per song.");
    press(runner, {Key::RIGHT});
    EXPECT_TRUE(fs::exists(data / "tutorial/-1.offset"));
    // A whole offset is shown without decimals, as in -2 above, while a fraction keeps its digits.
    EXPECT_EQ(PauseSubState::offsetLine(2.5),
              "Additive Offset (Left, Right): 2.5 - Description - Adds value to global offset, per song.");
}

// Each refused rename must return false and leave the files alone. Names that could lead out of
// the data folder are refused as well as targets that are missing, taken, or not plain files.
TEST_F(PauseMenu, TheMarkerIsRenamedOnlyWhenThatIsSafe) {
    fs::create_directories(data / "song/0.offset"); // a folder, not a marker file
    fs::create_directories(data / "taken");
    std::ofstream(data / "taken/0.offset").close();
    // The renames below go from 0 to 1, so this file already holds the new name.
    std::ofstream(data / "taken/1.offset").close();
    std::ofstream(store / "outside.offset").close();
    fs::create_directories(data / "linked");
    // The link's target lies outside the data folder and has to be there still after the refusal.
    fs::create_symlink(store / "outside.offset", data / "linked/0.offset");
    struct Case {
        const char* song;
        const char* why;
    };
    const Case refused[] = {
        {"../escape", "a '..' in the name"},
        {"a/b", "a separator"},
        {"a\\b", "a backslash"},
        {"..", "the parent folder"},
        {"missing", "no marker file"},
        {"song", "the marker is a folder"},
        {"taken", "the new name is taken"},
        {"linked", "the marker is a link"},
        {"", "no name"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(OffsetMarker::rename(c.song, 0, 1));
    }
    // Not in the table, because a const char* would end at the zero byte and turn into the plain
    // name "nul". The explicit length 5 keeps the zero and the letter after it.
    EXPECT_FALSE(OffsetMarker::rename(std::string("nul\0l", 5), 0, 1));
    EXPECT_TRUE(fs::exists(data / "taken/0.offset")) << "nothing was overwritten";
    EXPECT_TRUE(fs::exists(store / "outside.offset"));

    fs::create_directories(data / "dad battle");
    std::ofstream(data / "dad battle/0.offset").close();
    // The folder is found under the lower-case name, so "Dad Battle" leads to "dad battle".
    EXPECT_TRUE(OffsetMarker::rename("Dad Battle", 0, -1)) << "the folder keeps the name's space";
    EXPECT_TRUE(fs::exists(data / "dad battle/-1.offset"));
}

TEST_F(PauseMenu, RestartAfterAnOffsetStepPlacesEveryNoteByTheNewOffset) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    std::vector<double> before;
    // The screen exists after the first step. The times are copied as numbers because the restart
    // replaces this screen and its notes.
    runner.step();
    for (const auto& note : allNotes(*runner.screen())) before.push_back(note->strumTime);
    PauseSubState& overlay = pause(runner);
    press(runner, {Key::RIGHT});
    press(runner, {Key::RIGHT});
    // The first Right dropped "Resume", so index 0 is now "Restart Song" and Enter needs no move
    // before it.
    ASSERT_EQ(overlay.menuItems[static_cast<std::size_t>(overlay.curSelected)], "Restart Song");
    PlayState* first = runner.screen();
    press(runner, {Key::ENTER});
    ASSERT_NE(runner.screen(), first);
    const std::vector<std::shared_ptr<Note>> after = allNotes(*runner.screen());
    ASSERT_EQ(after.size(), before.size());
    // Two steps to the right make an offset of 2 ms, and the notes of the new screen are placed
    // from the chart again with it, held pieces included: a note at 1000 moves to 1002.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_DOUBLE_EQ(after[i]->strumTime, before[i] + 2) << i;
}

// Runs both ways because the exit has to end the replay's settings in one case and must not
// disturb the player's options in the other.
TEST_F(PauseMenu, ExitEndsAReplayAndGivesThePlayerTheirOwnOptionsBack) {
    for (const bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "a replay" : "the player's own run");
        resetContext();
        setOption("botplay", engine::Dynamic(false));
        setOption("scrollSpeed", engine::Dynamic(2.4));
        setOption("downscroll", engine::Dynamic(true));
        PlayState::SONG = fixtureChart();
        if (replay) {
            PlayState::rep = std::make_shared<Replay>("none");
            PlayState::loadRep = true;
        }
        SongRunner runner;
        pause(runner);
        EXPECT_EQ(ReplayOptions::active(), replay);
        // Up from the first item wraps straight to "Exit to menu".
        press(runner, {Key::UP});
        press(runner, {Key::ENTER});
        EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
        EXPECT_FALSE(PlayState::loadRep);
        EXPECT_FALSE(ReplayOptions::active());
        const engine::Dynamic& data = engine::G::save().data;
        EXPECT_FALSE(data.get("botplay").asBool());
        EXPECT_DOUBLE_EQ(data.get("scrollSpeed").asNumber(), 2.4);
        EXPECT_TRUE(data.get("downscroll").asBool());
    }
}

TEST_F(PauseMenu, ThePauseMusicRisesSlowlyAndEndsWithTheOverlay) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    PauseSubState& overlay = pause(runner);
    // This copy of the pointer keeps the sound object alive after the overlay is gone, so that it
    // can still be asked at the end whether it exists.
    const std::shared_ptr<engine::Sound> music = overlay.pauseMusic;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(music->looped);
    runner.run(120);
    // 122 frames are the 120 run here and the two that press() takes; at 120 a second they give
    // about 0.0102.
    EXPECT_NEAR(music->volume(), 0.01 * 122 / 120.0, 0.002) << "0.01 per second";
    press(runner, {Key::ENTER}); // "Resume"
    EXPECT_FALSE(runner.screen()->subState());
    EXPECT_FALSE(music->exists());
}

} // namespace

namespace {

// The shown name is cut to 256 characters, the 8 of "Tutorial" and 248 more. The chart's own
// string must stay whole, since the cut is for display.
TEST_F(PauseMenu, ASongNameOfAMegabyteIsShownCutOnTheHudAndTheOverlay) {
    PlayState::SONG = fixtureChart();
    const std::string name = "Tutorial" + std::string(1 << 20, 'a');
    PlayState::SONG->song = name;
    SongRunner runner;
    runner.step();
    ASSERT_TRUE(runner.screen());
    const std::string shown = "Tutorial" + std::string(248, 'a');
    // rfind with position 0 looks for a match at the very start and nowhere else. The space after
    // the name proves that the cut falls exactly there.
    EXPECT_EQ(runner.screen()->tolvanEngineWatermark->text().rfind(shown + " ", 0), 0u);
    EXPECT_LT(runner.screen()->tolvanEngineWatermark->text().size(), 300u);
    // Paused in the count-down: the song has no instrumental under that name to run on.
    press(runner, {Key::ENTER});
    auto overlay = std::dynamic_pointer_cast<PauseSubState>(runner.screen()->subState());
    ASSERT_TRUE(overlay);
    std::vector<std::string> longTexts;
    // Collects the overlay's texts that start with the song name; a null member or one of another
    // type casts to null and is passed over. Exactly one such text is expected.
    for (const auto& member : overlay->members)
        if (const auto text = std::dynamic_pointer_cast<engine::Text>(member))
            if (text->text().rfind("Tutorial", 0) == 0) longTexts.push_back(text->text());
    EXPECT_EQ(longTexts, std::vector<std::string>{shown});
    // Compared inside EXPECT_TRUE, so a failure does not print a megabyte of text.
    EXPECT_TRUE(PlayState::SONG->song == name) << "the chart keeps its name";
}

} // namespace
