// The main menu: moving the highlight, the first visit's slide-in, the held Left/Right road to
// the credits, the donation page, and the confirm timings with flashing on and off.
#include "MenuFixture.h"
#include "menus/DisclaimerStateTwo.h"
#include "menus/MenuSettings.h"
#include "menus/SelectState.h"
#include "options/OptionsMenu.h"

#include "engine/core/Flicker.h"

namespace {

using engine::Key;

// Drives the main menu by key presses and simulated time and checks which entry is highlighted,
// where the entries stand and which screen follows. The statics firstStart and finishedFunnyMove
// decide whether the menu opens with the slide-in, so they have to be set before the screen is
// made. Tests that need several runs drop the runner, reset the statics and build a new runner, in
// that order. The pointer from menu() is valid while that screen is shown and turns null once
// another has taken over.
class MainMenuTest : public MenuFixture {
protected:
    MainMenuState* menu() const { return screenAs<MainMenuState>(); }
    // A later visit: the entries stand at their places and the highlight works at once.
    void startLater() {
        MainMenuState::firstStart = false;
        MainMenuState::finishedFunnyMove = true;
        startAt<MainMenuState>();
    }
    std::string animationOf(int entry) const {
        return menu()->menuItems->members[static_cast<std::size_t>(entry)]->animation.name();
    }
};

TEST_F(MainMenuTest, UpAndDownMoveTheHighlightAndWrap) {
    startLater();
    EXPECT_EQ(menu()->curSelected, 0);
    EXPECT_EQ(animationOf(0), "selected");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(menu()->menuItems->members[i]->y, MainMenuState::entryY(static_cast<int>(i)));
    // Up from entry 0 wraps to 3, the last of the four, and Down from there leads back to 0.
    press(Key::UP);
    EXPECT_EQ(menu()->curSelected, 3);
    EXPECT_EQ(animationOf(3), "selected");
    EXPECT_EQ(animationOf(0), "idle");
    press(Key::DOWN);
    EXPECT_EQ(menu()->curSelected, 0);
    press(Key::DOWN);
    EXPECT_EQ(menu()->curSelected, 1);
}

TEST_F(MainMenuTest, TheFirstVisitSlidesTheEntriesInBeforeTheHighlightWorks) {
    // The reset statics count as a first visit, so the plain startAt is enough here.
    startAt<MainMenuState>();
    EXPECT_FALSE(MainMenuState::firstStart);
    EXPECT_GT(menu()->menuItems->members[0]->y, 1150) << "entries start below the screen, at 1152";
    runFor(0.5);
    press(Key::DOWN);
    EXPECT_EQ(menu()->curSelected, 0) << "no move until the first slide ends";
    EXPECT_EQ(animationOf(0), "idle");
    // The highlight comes on by about 1.1 s, before the positions are checked. The further 0.8 s
    // lets the entries come to rest, since the comparison with entryY is exact.
    runFor(0.6);
    EXPECT_TRUE(MainMenuState::finishedFunnyMove);
    EXPECT_EQ(animationOf(0), "selected");
    runFor(0.8);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(menu()->menuItems->members[i]->y, MainMenuState::entryY(static_cast<int>(i)));
}

TEST_F(MainMenuTest, HoldingLeftOrRightOpensTheCredits) {
    for (const int key : {Key::RIGHT, Key::LEFT}) {
        runner.reset();
        resetStatics();
        runner = std::make_unique<MenuRunner>(60);
        // Held from before the menu opens: no press happens on the menu itself.
        engine::Keyboard::global().press(key);
        // The key has to go down after resetStatics, which releases all keys, and before the menu
        // is opened.
        startLater();
        runFor(0.1);
        EXPECT_NE(screenAs<OutdatedSubState>(), nullptr) << "key " << key;
        engine::Keyboard::global().release(key);
    }
}

TEST_F(MainMenuTest, DonateOpensThePageAndKeepsTheMenuUsable) {
    startLater();
    press(Key::DOWN);
    press(Key::DOWN);
    press(Key::ENTER);
    EXPECT_EQ(engine::UrlOpener::recorded(), std::vector<std::string>{std::string(MenuSettings::donationPage)});
    EXPECT_FALSE(menu()->selectedSomethin);
    // Entry 2 left no choice pending, so Up still moves the highlight to 1.
    press(Key::UP);
    EXPECT_EQ(menu()->curSelected, 1);
}

TEST_F(MainMenuTest, AChoiceLeadsOnAfterOneSecondWithFlashingOnAndOff) {
    for (const bool flashing : {true, false}) {
        SCOPED_TRACE(flashing ? "flashing on" : "flashing off");
        runner.reset();
        resetStatics();
        runner = std::make_unique<MenuRunner>(60);
        startLater();
        // Set after startLater, which binds and fills the save, and before Enter, so that the
        // choice runs with this setting.
        engine::G::save().data.set("flashing", flashing);
        press(Key::ENTER);
        ASSERT_TRUE(menu()->selectedSomethin);
        EXPECT_EQ(engine::Flicker::isFlickering(menu()->magenta.get()), flashing);
        // Holds its own reference to the chosen entry for the check after the wait.
        const auto chosen = menu()->menuItems->members[0];
        press(Key::ESCAPE); // locked: Back no longer works
        press(Key::RIGHT);
        // The three presses above have already stepped a few frames, so 0.85 s more comes close to
        // one second without reaching it.
        runFor(0.85);
        ASSERT_NE(menu(), nullptr) << "still on the menu before 1 s";
        if (!flashing) {
            EXPECT_TRUE(chosen->visible) << "the chosen entry stays without flashing";
        }
        EXPECT_LT(static_cast<double>(menu()->menuItems->members[1]->alpha), 0.2);
        ASSERT_TRUE(runUntilScreen<SelectState>(0.3));
        EXPECT_TRUE(tracedContaining("Story Menu Selected"));
    }
}

TEST_F(MainMenuTest, UpAndAcceptInOneFrameChooseTheNewEntry) {
    startLater();
    // The move is handled before the accept: Up wraps from 0 to 3, and Enter then opens the
    // options and not entry 0's screen.
    pressTogether({Key::UP, Key::ENTER});
    EXPECT_EQ(menu()->curSelected, 3);
    EXPECT_TRUE(runUntilScreen<OptionsMenu>(1.2));
}

TEST_F(MainMenuTest, FreePlayGoesThroughItsNoticeAndBackToTheTitle) {
    startLater();
    press(Key::DOWN);
    press(Key::ENTER);
    EXPECT_TRUE(runUntilScreen<DisclaimerStateTwo>(1.2));
    EXPECT_TRUE(tracedContaining("Freeplay Menu Selected"));

    // The first run has left the menu, so Back is tried in a new one.
    runner.reset();
    resetStatics();
    runner = std::make_unique<MenuRunner>(60);
    startLater();
    press(Key::ESCAPE);
    EXPECT_NE(screenAs<TitleState>(), nullptr);
}

} // namespace
