// The game select and the character select: browsing, the locked games, the roads on, Back,
// and the character select's gating, wrap and its start of the song with the music stopped.
#include "MenuFixture.h"
#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/DisclaimerState.h"
#include "menus/FreeplayState.h"
#include "menus/SelectSprite.h"
#include "menus/SelectState.h"
#include "menus/StoryMenuState1.h"
#include "play/PlayState.h"
#include "play/Song.h"

#include "engine/core/Flicker.h"
#include "engine/media/Sound.h"
#include "engine/render/Text.h"

namespace {

using engine::Key;

// Walks through the two choosers that come before a song: the game select, tested with SelectTest,
// and the character select, tested with CharacterSelectTest further down. Both are driven by key
// presses and read through typed views of the current screen, which are null once another screen
// is shown. A choice does not change the screen at once, so the tests first check the locked state
// and the flicker and then run time on. The character select also depends on statics such as the
// loaded song and stateReturn, which are set before it opens.
class SelectTest : public MenuFixture {
protected:
    SelectState* select() const { return screenAs<SelectState>(); }
};

TEST_F(SelectTest, OpensOnTheBaseGameAndWrapsBothWays) {
    startAt<SelectState>();
    runner->step();
    EXPECT_EQ(select()->curSelected, 0);
    EXPECT_NEAR(select()->remixCharacter->scale.x, 0.65, 0.01);
    EXPECT_EQ(select()->txtOptionTitle->text(), "VELVET DUSK ZEMTOR");
    // Left from 0 wraps to 3, the last game. Title and picture size follow the selection: 0.65 for
    // the first game and 0.5 for the last.
    press(Key::LEFT);
    EXPECT_EQ(select()->curSelected, 3);
    EXPECT_EQ(select()->txtOptionTitle->text(), "VS QUILLOP");
    EXPECT_NEAR(select()->remixCharacter->scale.x, 0.5, 0.01);
    press(Key::RIGHT);
    EXPECT_EQ(select()->curSelected, 0);
    for (const auto& label : select()->grpMenuShit->members) EXPECT_DOUBLE_EQ(static_cast<double>(label->alpha), 0);
}

TEST_F(SelectTest, TheLockedGamesIgnoreAccept) {
    startAt<SelectState>();
    // Two moves to the right reach game 2, and one more reaches 3. Accept leaves both unchosen, so
    // browsing stays possible.
    press(Key::RIGHT);
    press(Key::RIGHT);
    press(Key::ENTER);
    EXPECT_FALSE(select()->alreadySelectedShit);
    press(Key::RIGHT);
    press(Key::ENTER);
    EXPECT_FALSE(select()->alreadySelectedShit);
    press(Key::LEFT);
    EXPECT_EQ(select()->curSelected, 2) << "browsing goes on";
}

TEST_F(SelectTest, TheTwoOpenGamesLeadOnAfterPointSevenSeconds) {
    for (const bool crossover : {false, true}) {
        runner.reset();
        resetStatics();
        runner = std::make_unique<MenuRunner>(60);
        startAt<SelectState>();
        if (crossover) press(Key::RIGHT);
        press(Key::ENTER);
        EXPECT_TRUE(select()->alreadySelectedShit);
        EXPECT_TRUE(engine::Flicker::isFlickering(select()->remixCharacter.get()));
        // Neither key may have an effect now: Left would change the selection and Escape would
        // leave the screen before the delay is over.
        press(Key::LEFT);
        press(Key::ESCAPE);
        EXPECT_EQ(select()->curSelected, crossover ? 1 : 0) << "input is ignored after a choice";
        // Still on the select after 0.5 s. The next 0.2 s, together with the frames the presses
        // stepped, passes the 0.7 s mark.
        runFor(0.5);
        ASSERT_NE(select(), nullptr);
        runFor(0.2);
        if (crossover) {
            EXPECT_NE(screenAs<StoryMenuState1>(), nullptr);
        } else {
            EXPECT_NE(screenAs<DisclaimerState>(), nullptr);
        }
    }
}

TEST_F(SelectTest, BackInTheFrameOfAChoiceStillGoesToTheMainMenu) {
    startAt<SelectState>();
    // Escape in a later frame is ignored after a choice, but in the same frame Back wins. The full
    // second outlasts the 0.7 s delay, so a choice that still went through would show up as a
    // wrong screen.
    pressTogether({Key::ENTER, Key::ESCAPE});
    runFor(1);
    EXPECT_NE(screenAs<MainMenuState>(), nullptr);
}

// Fixture for the character select, which opens with a song loaded and the menu music playing.
// After the opening and after each move, selecting is blocked until the camera has arrived, so
// most tests wait 1.05 s between keys.
class CharacterSelectTest : public MenuFixture {
protected:
    CharacterState* chooser() const { return screenAs<CharacterState>(); }
    void startWithSong() {
        // Song, mode and music are set before the screen opens, as they would be when a menu leads
        // here. The music has to be playing for the accept test to see it stop.
        PlayState::SONG = Song::loadFromJson("tutorial", "tutorial");
        PlayState::isStoryMode = false;
        PlayState::storyWeek = 0;
        engine::G::sound().playMusic(Paths::music("freakyMenu"));
        startAt<CharacterState>();
    }
};

TEST_F(CharacterSelectTest, MovingAndAcceptingWaitForTheCameraWhileBackDoesNot) {
    startWithSong();
    EXPECT_FALSE(chooser()->canSelect);
    press(Key::RIGHT);
    press(Key::ENTER);
    EXPECT_EQ(chooser()->curSelected, 0);
    EXPECT_FALSE(chooser()->alreadySelectedShit);
    EXPECT_DOUBLE_EQ(static_cast<double>(chooser()->boyfriends->members[0]->alpha), 1);
    // The character not selected is drawn at 0.6, the selected one at full alpha.
    EXPECT_DOUBLE_EQ(static_cast<double>(chooser()->boyfriends->members[1]->alpha), 0.6);
    EXPECT_EQ(chooser()->txtOptionTitle->text(), "poop");
    runFor(1.05);
    EXPECT_TRUE(chooser()->canSelect);
    EXPECT_TRUE(tracedContaining("allow selection"));

    CharacterState::stateReturn = [] { return std::make_shared<FreeplayState>(); };
    // The move blocks selecting again, so the Escape that follows is tried while the camera is
    // still on its way.
    press(Key::RIGHT);
    EXPECT_FALSE(chooser()->canSelect);
    press(Key::ESCAPE);
    EXPECT_NE(screenAs<FreeplayState>(), nullptr) << "Back goes to the screen that opened the select";
}

// Under the fade-in the screen's update does not run; the first frames drawn show the screen as
// every later frame lays it out.
TEST_F(CharacterSelectTest, TheFadeInShowsTheTopRightTextAndTheCentredCharacter) {
    // Set before the screen is made so that it opens with the fade. resetStatics clears it again
    // for the other tests.
    engine::State::defaultTransIn = TitleState::defaultTransitionIn();
    startWithSong();
    ASSERT_TRUE(chooser());
    ASSERT_TRUE(chooser()->subState()) << "the fade-in is open";
    const auto& title = chooser()->txtOptionTitle;
    EXPECT_EQ(title->text(), "poop");
    // The text's right edge is 10 from the right of the screen, whatever its width.
    EXPECT_DOUBLE_EQ(title->x, engine::G::width - (title->width + 10));
    const auto& first = chooser()->boyfriends->members[0];
    // The character's middle lies at the camera's middle: at x 400 and 200 wide in a view 1280
    // wide, scroll.x is 500 - 640 = -140.
    EXPECT_DOUBLE_EQ(engine::G::camera()->scroll.x, first->x + first->width / 2 - engine::G::camera()->width / 2.0)
        << "the first character stands centred";
}

TEST_F(CharacterSelectTest, RightWrapsAndLeftStopsAtTheFirstEntry) {
    startWithSong();
    const auto settle = [this] { runFor(1.05); };
    settle();
    press(Key::LEFT);
    EXPECT_EQ(chooser()->curSelected, 0) << "Left is blocked on the first entry";
    // The blocked Left starts no camera move, so selecting stays open without a wait.
    EXPECT_TRUE(chooser()->canSelect);
    press(Key::RIGHT);
    EXPECT_EQ(chooser()->curSelected, 1);
    settle();
    EXPECT_NEAR(chooser()->camFollow->x,
                chooser()->boyfriends->members[1]->x + chooser()->boyfriends->members[1]->width / 2, 1e-6);
    // There are two entries, so Right from entry 1 is already past the end and gives 0.
    press(Key::RIGHT);
    EXPECT_EQ(chooser()->curSelected, 0) << "Right past the end wraps";
    EXPECT_FALSE(chooser()->canSelectLeft);
    settle();
    press(Key::RIGHT);
    settle();
    press(Key::LEFT);
    EXPECT_EQ(chooser()->curSelected, 0);
}

TEST_F(CharacterSelectTest, AcceptStoresTheChoiceAndStartsTheSongWithTheMusicStopped) {
    startWithSong();
    runFor(1.05);
    press(Key::RIGHT);
    runFor(1.05);
    // Keeps its own reference, so the sound can still be asked after the screen has changed.
    const auto music = engine::G::sound().music;
    ASSERT_TRUE(music && music->playing());
    press(Key::ENTER);
    EXPECT_EQ(CharacterState::selectedChar, std::optional<std::string>("quillop"));
    EXPECT_EQ(chooser()->boyfriends->members[1]->animation.name(), "cheer");
    EXPECT_TRUE(engine::Flicker::isFlickering(chooser()->boyfriends->members[1].get()));
    press(Key::ESCAPE); // ignored after Accept
    ASSERT_TRUE(runUntilScreen<PlayState>(0.8));
    EXPECT_FALSE(music->playing()) << "the menu music stops for the song";
}

TEST_F(CharacterSelectTest, BackWithNoReturnScreenGoesToTheMainMenu) {
    startWithSong();
    // resetStatics leaves stateReturn empty, so there is no function to make the screen to return
    // to.
    press(Key::ESCAPE);
    EXPECT_NE(screenAs<MainMenuState>(), nullptr);
}

} // namespace
