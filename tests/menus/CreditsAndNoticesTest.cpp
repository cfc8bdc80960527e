// The credits screen (its two page keys, Back and its colour cycle) and the two notice screens.
#include "MenuFixture.h"
#include "menus/DisclaimerState.h"
#include "menus/DisclaimerStateTwo.h"
#include "menus/FreeplayState.h"
#include "menus/MenuSettings.h"
#include "menus/StoryMenuState.h"

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

namespace {

using engine::Key;

// Opens the credits or a notice screen directly through startAt, drives it with keys and simulated
// time, and reads the result from the screen now shown, the recorded page addresses or a sprite's
// colour. The background and the logo are found by their place in the screen's members, first and
// second, so a change in the order the screen adds its sprites breaks these helpers. The sprite
// pointers belong to the current screen and are fetched anew after time has passed.
class CreditsTest : public MenuFixture {
protected:
    engine::Sprite* background() const {
        return dynamic_cast<engine::Sprite*>(runner->screen()->members.front().get());
    }
    engine::Sprite* logo() const { return dynamic_cast<engine::Sprite*>(runner->screen()->members[1].get()); }
    // Compares channel by channel with a slack of 3, since the samples are taken shortly before a
    // colour change is complete.
    static void expectNear(engine::ColorValue actual, engine::ColorValue expected, const std::string& when) {
        EXPECT_NEAR(engine::Color::red(actual), engine::Color::red(expected), 3) << when;
        EXPECT_NEAR(engine::Color::green(actual), engine::Color::green(expected), 3) << when;
        EXPECT_NEAR(engine::Color::blue(actual), engine::Color::blue(expected), 3) << when;
    }
};

TEST_F(CreditsTest, EnterAndUpOpenTheTwoPagesOncePerPress) {
    startAt<OutdatedSubState>();
    press(Key::ENTER);
    // The key is pressed by hand because the press helper would let go after one frame, and this
    // test needs it held.
    engine::Keyboard::global().press(Key::UP);
    runFor(0.5); // held: one page, not one per frame
    engine::Keyboard::global().release(Key::UP);
    runner->step();
    const std::vector<std::string> expected = {std::string(MenuSettings::firstCreatorPage),
                                               std::string(MenuSettings::secondCreatorPage)};
    EXPECT_EQ(engine::UrlOpener::recorded(), expected);
    EXPECT_NE(screenAs<OutdatedSubState>(), nullptr);
}

TEST_F(CreditsTest, BackGoesToTheMainMenuAndMarksTheScreenLeft) {
    startAt<OutdatedSubState>();
    EXPECT_FALSE(OutdatedSubState::leftState);
    press(Key::ESCAPE);
    EXPECT_TRUE(OutdatedSubState::leftState);
    EXPECT_NE(screenAs<MainMenuState>(), nullptr);
}

TEST_F(CreditsTest, TheBackgroundCyclesItsColoursAndTheLogoRocks) {
    startAt<OutdatedSubState>();
    // Each colour is reached as the next 2 s step begins; sampled just before that step.
    const std::vector<std::pair<double, engine::ColorValue>> schedule = {
        {1.97, 0x4e7093}, {3.97, 0x4e7093}, {5.97, 0x70526e}, {7.97, 0x594465}, {9.97, 0x314d7f}, {11.97, 0x4e7093}};
    // startAt has already stepped the runner, so the schedule counts from here. The runner's clock
    // is in milliseconds, hence the factor 1000.
    const double start = runner->time();
    double angleSign = -1;
    for (const auto& [seconds, color] : schedule) {
        runner->runUntil(start + seconds * 1000);
        expectNear(background()->color, color, std::to_string(seconds) + " s");
        // The logo ends each 2 s swing at the opposite side: -10 at the first sample, 10 at the
        // second, and so on.
        EXPECT_NEAR(logo()->angle, 10 * angleSign, 0.5) << seconds << " s";
        angleSign = -angleSign;
    }
    EXPECT_DOUBLE_EQ(logo()->scale.x, 0.3);
}

class NoticeTest : public MenuFixture {};

TEST_F(NoticeTest, BackLeadsOnExactlyAsAcceptDoes) {
    struct Case {
        bool second;
        int key;
    };
    for (const Case& c :
         {Case{false, Key::ENTER}, Case{false, Key::ESCAPE}, Case{true, Key::ENTER}, Case{true, Key::ESCAPE}}) {
        // Each case needs a game of its own. The old runner goes first, so that no live screen
        // sees the statics change.
        runner.reset();
        resetStatics();
        runner = std::make_unique<MenuRunner>(60);
        if (c.second)
            startAt<DisclaimerStateTwo>();
        else
            startAt<DisclaimerState>();
        // The two frames that press steps are enough for the change of screen, since a notice has
        // no delay to wait out.
        press(c.key);
        if (c.second) {
            EXPECT_NE(screenAs<FreeplayState>(), nullptr) << "key " << c.key;
        } else {
            EXPECT_NE(screenAs<StoryMenuState>(), nullptr) << "key " << c.key;
        }
    }
}

TEST_F(NoticeTest, TheBackgroundSettlesOnItsColour) {
    startAt<DisclaimerState>();
    auto* background = dynamic_cast<engine::Sprite*>(runner->screen()->members.front().get());
    ASSERT_NE(background, nullptr);
    runFor(2.2);
    // The mask drops the alpha byte, so only red, green and blue are compared. The second look,
    // five seconds later, shows that the colour stays and does not cycle as on the credits.
    EXPECT_EQ(background->color & 0xFFFFFF, 0x4e7093u);
    runFor(5);
    EXPECT_EQ(background->color & 0xFFFFFF, 0x4e7093u);
}

} // namespace
