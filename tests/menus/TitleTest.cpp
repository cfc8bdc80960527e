// The title screen: start-up, the intro's beat script, skipping and confirming, the road through
// the update check to the main menu, and a second visit.
#include "MenuFixture.h"
#include "frame/Conductor.h"
#include "frame/DiscordClient.h"
#include "menus/Alphabet.h"
#include "menus/MenuSettings.h"

#include "engine/core/Camera.h"
#include "engine/core/Game.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// Follows the title screen from start-up through the intro to the main menu, in simulated time on
// the runner's clock. The first step creates the title and runs its start-up, which binds the
// save, and the intro begins about one second later. Tests that change a setting therefore step
// once first, and tests that change files or the save beforehand drop the runner and build a new
// one. The intro is read through its row texts, its beat counter and whether the cover is still
// among the screen's members.
class TitleTest : public MenuFixture {
protected:
    TitleState* title() const { return screenAs<TitleState>(); }

    // The texts of the intro rows shown now.
    std::vector<std::string> rows() const {
        // Empty both before the intro has built its text group and on beats that show no rows. A
        // caller that must tell these apart has to check textGroup itself.
        std::vector<std::string> texts;
        if (title() && title()->textGroup)
            for (const auto& row : title()->textGroup->members)
                if (row) texts.push_back(row->text);
        return texts;
    }
    void runToBeat(int beat) {
        // The limit of 3000 steps makes a beat that never comes a failed check and not an endless
        // loop. The loop stops at the first frame that has reached the beat or gone past it, which
        // is why the script below also checks for the exact beat.
        for (int i = 0; i < 3000 && (!title() || title()->curBeat < beat); ++i) runner->step();
    }
    // The cover counts as shown while credGroup is a member of the title. Skipping or finishing
    // the intro takes it out of the members, so the pointer alone would not tell.
    bool coverShown() const {
        return title()->credGroup &&
            title()->members.end() != std::find(title()->members.begin(), title()->members.end(), title()->credGroup);
    }
};

TEST_F(TitleTest, TheIntroShowsEachBeatsRowsWithWatermarksOnAndOff) {
    for (const bool watermarks : {true, false}) {
        SCOPED_TRACE(watermarks ? "watermarks on" : "watermarks off");
        runner.reset();
        resetStatics();
        runner = std::make_unique<MenuRunner>(60);
        // The first step creates the title and runs its start-up, so the watermark option is set
        // after it. Set earlier, it could be replaced by what start-up reads.
        runner->step();
        engine::G::save().data.set("watermark", watermarks); // the option, read as the title's start-up left it
        Main::watermarks = watermarks;
        ASSERT_NE(title(), nullptr);
        const std::vector<std::string> wacky = title()->curWacky;
        // The script below reads wacky[0], so an empty list has to stop the test here.
        ASSERT_FALSE(wacky.empty());
        const std::vector<std::string> credits(MenuSettings::introCreditRows.begin(),
                                               MenuSettings::introCreditRows.end());
        std::vector<std::string> withPresent = credits;
        withPresent.emplace_back("present");
        const std::vector<std::string> partner = watermarks ? std::vector<std::string>{"Tolvan Engine", "by"}
                                                            : std::vector<std::string>{"In Partnership", "with"};
        std::vector<std::string> partnerNamed = partner;
        partnerNamed.emplace_back(watermarks ? "BrannixDeveloper" : "Newgrounds");
        // A line without a double dash has one part. Beat 11 still adds a row then, with an empty
        // text.
        const std::string second = wacky.size() > 1 ? wacky[1] : "";

        struct Row {
            int beat;
            std::vector<std::string> texts;
            bool logoShown;
        };
        // The rows build up beat by beat and are cleared on 4, 8 and 12. Beat 2 repeats the rows
        // of beat 1 to show that nothing changes in between. The logo shows at beat 7 and only
        // with the watermarks off.
        const std::vector<Row> script = {
            {1, credits, false},
            {2, credits, false},
            {3, withPresent, false},
            {4, {}, false},
            {5, partner, false},
            {7, partnerNamed, !watermarks},
            {8, {}, false},
            {9, {wacky[0]}, false},
            {11, {wacky[0], second}, false},
            {12, {}, false},
            {13, {"Velvet"}, false},
            {14, {"Velvet", "Dusk"}, false},
            {15, {"Velvet", "Dusk", "Zemtor"}, false},
        };
        for (const Row& row : script) {
            runToBeat(row.beat);
            ASSERT_EQ(title()->curBeat, row.beat);
            EXPECT_EQ(rows(), row.texts) << "beat " << row.beat;
            EXPECT_EQ(title()->ngSpr->visible, row.logoShown) << "beat " << row.beat;
            EXPECT_TRUE(coverShown());
            // Rows are stacked from y 200 in steps of 60, so the third stands at 320. After a
            // clear the count starts again at 200.
            for (std::size_t k = 0; k < title()->textGroup->members.size(); ++k)
                EXPECT_DOUBLE_EQ(title()->textGroup->members[k]->y, 200 + 60.0 * static_cast<double>(k));
        }
        EXPECT_FALSE(title()->skippedIntro);
        runToBeat(16);
        EXPECT_TRUE(title()->skippedIntro);
        EXPECT_FALSE(coverShown());
        // About 9.41 s of music after the intro began, one second after the start.
        EXPECT_NEAR(runner->time(), 1000 + 16 * 60000.0 / 102, 60);
    }
}

TEST_F(TitleTest, EnterBeforeTheIntroIsIgnoredDuringItSkipsAndOnTheTitleConfirms) {
    // The intro begins at about 1 s, so at 0.5 s there is nothing to skip and nothing to confirm.
    runFor(0.5);
    press(engine::Key::ENTER);
    EXPECT_FALSE(title()->skippedIntro);
    EXPECT_FALSE(title()->transitioning);
    // About 2 s in, the intro is running but still far from beat 16 at 10.4 s.
    runFor(1.5);
    ASSERT_TRUE(TitleState::initialized);
    EXPECT_FALSE(title()->skippedIntro);

    press(engine::Key::ENTER);
    EXPECT_TRUE(title()->skippedIntro) << "the first press skips";
    EXPECT_FALSE(title()->transitioning);
    EXPECT_FALSE(coverShown());
    runFor(3.5);
    EXPECT_GT(engine::G::camera()->flashAlpha, 0) << "the skip's flash lasts 4 s";

    // Set to false so that the check after Enter proves that confirming sets it back to true,
    // which makes the main menu slide its entries in again.
    MainMenuState::firstStart = false;
    press(engine::Key::ENTER);
    EXPECT_TRUE(title()->transitioning);
    EXPECT_TRUE(MainMenuState::firstStart);
    EXPECT_EQ(title()->titleText->animation.name(), "press");
    press(engine::Key::ENTER); // further presses change nothing
    runFor(1.8);
    EXPECT_NE(title(), nullptr) << "the check waits 2 s";
    // The fixture points the update check at a port where nothing listens, so the check fails,
    // leaves an "error: " trace and must still lead on.
    ASSERT_TRUE(runUntilScreen<MainMenuState>(1.5)) << "the failed check leads to the main menu";
    EXPECT_TRUE(tracedContaining("error: "));
}

TEST_F(TitleTest, EnterAfterTheIntroConfirmsAtOnceAndFlashingOffKeepsThePrompt) {
    runner->step();
    // Set after the first step, since start-up binds the save that holds this option.
    engine::G::save().data.set("flashing", false);
    // Eleven seconds go past beat 16 at about 10.4 s, so the intro has ended by itself and no
    // press was used up on skipping it.
    runFor(11);
    ASSERT_TRUE(title()->skippedIntro);
    press(engine::Key::ENTER);
    EXPECT_TRUE(title()->transitioning);
    // Without flashing the prompt stays on "idle" and does not change to "press", but the camera
    // flash still comes.
    EXPECT_EQ(title()->titleText->animation.name(), "idle");
    EXPECT_GT(engine::G::camera()->flashAlpha, 0);
}

TEST_F(TitleTest, AGamepadsStartActsAsEnter) {
    // The events carry times in milliseconds on the runner's clock. The first start press, at
    // 1500, falls into the intro and skips it, and the other button at 2000 must not confirm.
    runner->inputs = {*MenuRunner::eventFor("pad:start", 1500, true), *MenuRunner::eventFor("pad:start", 1550, false),
                      *MenuRunner::eventFor("pad:a", 2000, true), *MenuRunner::eventFor("pad:a", 2050, false)};
    runFor(1.6);
    EXPECT_TRUE(title()->skippedIntro);
    runFor(0.6);
    EXPECT_FALSE(title()->transitioning) << "other buttons do nothing on the title";
    // Added after 2.2 s have run, with a time of 2300 that still lies ahead. This second start
    // press finds the intro over and so confirms.
    runner->inputs.push_back(*MenuRunner::eventFor("pad:start", 2300, true));
    runFor(0.2);
    EXPECT_TRUE(title()->transitioning);
}

TEST_F(TitleTest, ASecondVisitShowsTheTitleAtOnceAndKeepsTheMusicGoing) {
    runFor(1.2);
    // The first press skips the intro and the second confirms. The 4 s limit leaves room for the 2
    // s wait before the update check.
    press(engine::Key::ENTER);
    press(engine::Key::ENTER);
    ASSERT_TRUE(runUntilScreen<MainMenuState>(4));
    // Keeps the sound object so that the second visit can be checked for the very same one and not
    // just for some music playing.
    const auto music = engine::G::sound().music;
    ASSERT_TRUE(music && music->playing());
    runFor(1.5);
    const double musicTime = music->time();

    press(engine::Key::ESCAPE);
    ASSERT_TRUE(runUntilScreen<TitleState>(2));
    // The second visit also starts with the intro not skipped, until its start delay of about a
    // second has passed.
    EXPECT_FALSE(title()->skippedIntro);
    runFor(1.1);
    EXPECT_TRUE(title()->skippedIntro) << "later visits end the intro at once";
    EXPECT_GT(engine::G::camera()->flashAlpha, 0.5) << "with the 4 s flash";
    EXPECT_EQ(engine::G::sound().music, music) << "the music is not restarted";
    EXPECT_GT(music->time(), musicTime);
    press(engine::Key::ENTER);
    EXPECT_TRUE(title()->transitioning) << "Enter confirms at once";
}

// The first title's base creation still reads the framework's default save; the game's save is
// bound right after it, and its settings (frame-rate cap, presence id) are the ones that hold.
TEST_F(TitleTest, TheFirstBaseCreationReadsTheDefaultSaveAndTheGamesSaveIsBoundAfterIt) {
    // The stored save gets a cap of 200 and is closed, then the default slot gets 150. The cap
    // seen at a given moment therefore tells which of the two saves had been read by then.
    runner.reset();
    engine::G::save().bind("zemtor", "tamberlow");
    engine::G::save().data.set("fpsCap", 200);
    engine::G::save().data.set(DiscordClient::clientIdKey, "123456789012345678");
    // The values have to be on disk before the close, because start-up binds the save anew and
    // reads them from there.
    ASSERT_TRUE(engine::G::save().flush());
    engine::G::save().close();
    engine::G::save().data.set("fpsCap", 150); // the default slot, never stored
    DiscordClient::setApplicationId("");
    engine::State::defaultTransIn = TitleState::defaultTransitionIn(); // the base creation then traces "reg"

    // boundAtBase starts as true, so the later check can pass only if the hook ran and saw an
    // unbound save.
    bool baseCreated = false, boundAtBase = true;
    double capAtBase = 0;
    // Replaces the fixture's hook, so it also keeps filling traces. Only the first line with "reg
    // " is used, since that is the moment of the base creation. Later ones would already see the
    // bound save.
    engine::setTraceHook([&](const std::string& line) {
        traces.push_back(line);
        if (line.find("reg ") == std::string::npos || baseCreated) return;
        baseCreated = true;
        boundAtBase = engine::G::save().isBound();
        capAtBase = Main::root()->getFPSCap();
    });
    runner = std::make_unique<MenuRunner>(60);
    runner->step();
    ASSERT_TRUE(title());
    ASSERT_TRUE(baseCreated);
    EXPECT_FALSE(boundAtBase) << "the base creation ran on the default save";
    EXPECT_EQ(capAtBase, 150);
    EXPECT_TRUE(engine::G::save().isBound());
    EXPECT_EQ(engine::G::save().name(), "zemtor");
    EXPECT_EQ(Main::root()->getFPSCap(), 200) << "the game's save sets the cap after the base";
    EXPECT_EQ(DiscordClient::applicationId(), "123456789012345678") << "presence reads the game's save";
    // The id is global, so it is cleared again for the tests that follow.
    DiscordClient::setApplicationId("");
}

TEST_F(TitleTest, ThePresenceIsShutDownByOneExitListenerHoweverOftenTheTitleComes) {
    runner->step();
    // Taken after the first title has registered its listener. Two more titles must leave the
    // count as it is, or the shut-down would run several times on exit.
    const std::size_t listeners = runner->game().onExit.size();
    EXPECT_GE(listeners, 1u);
    runner->game().switchState(std::make_shared<TitleState>());
    runner->step();
    runner->game().switchState(std::make_shared<TitleState>());
    runner->step();
    EXPECT_EQ(runner->game().onExit.size(), listeners);
}

TEST_F(TitleTest, ABeatBeforeTheIntroHasBuiltItsSpritesDoesNothing) {
    runner->step();
    // After one step the title exists but its sprites do not. A beat called by hand must then
    // neither use the null pointers nor build anything.
    title()->curBeat = 1;
    title()->beatHit();
    EXPECT_EQ(title()->textGroup, nullptr);
    EXPECT_EQ(title()->logoBl, nullptr);
}

// A plain TEST without the fixture, since parseIntroText is static and needs no running game.
TEST(TitleIntroText, LinesSplitAtLineBreaksAndDoubleDashesWithNothingTrimmed) {
    using Lines = std::vector<std::vector<std::string>>;
    struct Case {
        std::string text;
        Lines lines;
    };
    // With "\r\n" the carriage return stays on the last part of its line, and the break at the end
    // gives one more line with a single empty part. An empty text is a case of its own and gives
    // one line of two empty parts.
    const std::vector<Case> cases = {
        {"first--second", {{"first", "second"}}},
        {"a--b\nc", {{"a", "b"}, {"c"}}},
        {"a--b\r\nc--d\r\n", {{"a", "b\r"}, {"c", "d\r"}, {""}}},
        {"one--two--three", {{"one", "two", "three"}}},
        {"", {{"", ""}}},
    };
    std::vector<std::string> traces;
    engine::setTraceHook([&](const std::string& line) { traces.push_back(line); });
    for (const Case& c : cases) EXPECT_EQ(TitleState::parseIntroText(c.text), c.lines) << c.text;
    engine::setTraceHook({});
    // One trace for all five cases together, which is the one for the empty text.
    EXPECT_EQ(traces.size(), 1u) << "a missing or empty file is traced";
}

} // namespace

namespace {

TEST_F(TitleTest, AReplayFolderThatCannotBeMadeIsTracedAndStartUpGoesOn) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path elsewhere = store / "cwd";
    std::filesystem::create_directories(elsewhere);
    // A plain file named "assets" stands where start-up needs a folder, so making the replay
    // folder below it has to fail.
    std::ofstream(elsewhere / "assets") << "a file where the folder would go";
    std::filesystem::current_path(elsewhere);
    TitleState::startUp();
    // The working directory belongs to the whole process, so it is put back before the checks and
    // before other tests use relative paths.
    std::filesystem::current_path(home);
    EXPECT_TRUE(tracedContaining("could not create the replay folder"));
    EXPECT_TRUE(engine::G::save().isBound()) << "the steps after it still ran";
}

} // namespace

namespace {

TEST_F(TitleTest, AnIntroLineOfAMegabyteShowsItsFirstCharacters) {
    // The mod folder of this test's own game folder replaces the intro text (and appends nothing).
    const std::string line(1 << 20, 'a');
    // The appended file is removed so that the mod's single line is the whole intro text and
    // curWacky has nothing else to hold.
    std::filesystem::remove("mods/introMod/_append/assets/data/introText.txt");
    std::filesystem::create_directories("mods/introMod/assets/data");
    std::ofstream("mods/introMod/assets/data/introText.txt") << "short--" << line;
    // A new runner, so that the title reads the intro text after the mod file has been written.
    runner.reset();
    runner = std::make_unique<MenuRunner>(60);
    const auto started = std::chrono::steady_clock::now();
    runner->step();
    ASSERT_NE(title(), nullptr);
    // Compared with == inside ASSERT_TRUE, so that a failure does not print a megabyte of text.
    ASSERT_TRUE(title()->curWacky == (std::vector<std::string>{"short", line})) << "the line is kept as read";
    runToBeat(11);
    // The cut applies to what is shown: the row holds 256 of the 1048576 characters, while
    // curWacky above keeps them all.
    EXPECT_TRUE(rows() == (std::vector<std::string>{"short", std::string(256, 'a')}));
    EXPECT_TRUE(
        tracedContaining("the intro line is 1048576 bytes long; 256 characters a line and 16 lines of it are shown"));
    // Measured in real time, unlike the runner's clock, so a title that handles the long line very
    // slowly fails here.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 30);
}

} // namespace

namespace {

TEST_F(TitleTest, StartUpRemovesOnlyTheTemporaryFilesACrashLeftBesideTheSaveAndInTheReplayFolder) {
    namespace fs = std::filesystem;
    // The game is ended and the save closed first, so that start-up binds the save itself and
    // nothing else writes to the folder meanwhile.
    runner.reset();
    engine::G::save().close();
    const fs::path saves = store / "tamberlow";
    const fs::path replays = fs::current_path() / "assets" / "replays";
    const fs::path outside = store / "outside.txt";
    fs::create_directories(saves);
    std::ofstream(outside) << "not ours";
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Entry {
        fs::path path;
        bool old;     // written before this process started
        bool removed; // what start-up does with it
    };
    // A leftover is a file name, a dot, exactly six letters or digits and ".tmp" at the very end.
    // Five, seven or a dash among them do not match, nor does a name with nothing before the first
    // dot. Beside the save the name must be the slot's own file, while in the replay folder it may
    // be another, such as notes.txt. A matching file that is new stays too.
    const std::vector<Entry> entries = {
        {saves / "zemtor.json.Ab3dE9.tmp", true, true},
        {saves / "zemtor.json.zzzzzz.tmp", true, true},
        {saves / "zemtor.json.Zz9Yy8.tmp", false, false}, // a write of a running game
        {saves / "zemtor.json", true, false},
        {saves / "zemtor.json.tmp", true, false},
        {saves / "zemtor.json.ABCDE.tmp", true, false},
        {saves / "zemtor.json.ABCDEFG.tmp", true, false},
        {saves / "zemtor.json.AB-DEF.tmp", true, false},
        {saves / "zemtor.json.Ab3dE9.tmp.bak", true, false},
        {saves / "other.json.Ab3dE9.tmp", true, false}, // not the slot's
        {replays / "replay-bopeebo-time1.tolvanReplay.Qw3rTy.tmp", true, true},
        {replays / "notes.txt.Qw3rTy.tmp", true, true},
        {replays / "replay-bopeebo-time1.tolvanReplay", true, false},
        {replays / ".Qw3rTy.tmp", true, false},
        {replays / "replay-new.tolvanReplay.Qw3rTy.tmp", false, false},
    };
    for (const Entry& entry : entries) {
        std::ofstream(entry.path) << "{}";
        // The time is set after the write, because writing would make the file new again.
        if (entry.old) fs::last_write_time(entry.path, hourAgo);
    }
    // A folder and a link of the pattern are not files of the writer.
    fs::create_directory(replays / "folder.json.Qw3rTy.tmp");
    // The link matches the pattern but points out of the folder. Both the link and its target have
    // to survive.
    fs::create_symlink(outside, replays / "link.json.Qw3rTy.tmp");
    traces.clear();

    TitleState::startUp();

    for (const Entry& entry : entries) EXPECT_EQ(fs::exists(entry.path), !entry.removed) << entry.path;
    EXPECT_TRUE(fs::is_directory(replays / "folder.json.Qw3rTy.tmp"));
    EXPECT_TRUE(fs::is_symlink(replays / "link.json.Qw3rTy.tmp"));
    EXPECT_TRUE(fs::exists(outside));
    // One trace for each file removed: two beside the save and two in the replay folder. The
    // traces were cleared before start-up, so earlier runs do not count.
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& line) {
                                return line.find("left over from a write that did not finish") != std::string::npos;
                            }),
              4);
    EXPECT_TRUE(engine::G::save().isBound());
}

} // namespace
