// The alternate pause screen: its two buttons, the toggle and where each leads.
#include "MenuFixture.h"
#include "menus/GitarooPause.h"
#include "menus/MainMenuState.h"
#include "play/Replay.h"
#include "play/ReplayData.h"
#include "play/ReplayOptions.h"

#include "engine/core/Sprite.h"
#include "engine/media/Key.h"

namespace {

using engine::Key;
using AlternatePause = MenuFixture;

// The shown frame of a button's animation: 1 is its selected look.
int look(const engine::Sprite& button) {
    // Gives -1 when no animation is playing, which matches neither look the tests expect.
    return button.animation.curAnim() ? button.animation.curAnim()->curFrame() : -1;
}

TEST_F(AlternatePause, ReplayIsSelectedFirstAndLeftOrRightTogglesOnceAFrame) {
    auto screen = start<GitarooPause>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->replaySelect);
    EXPECT_EQ(look(*screen->replayButton), 1);
    EXPECT_EQ(look(*screen->cancelButton), 0);
    press(Key::LEFT);
    EXPECT_FALSE(screen->replaySelect);
    EXPECT_EQ(look(*screen->replayButton), 0);
    EXPECT_EQ(look(*screen->cancelButton), 1);
    // The toggle stands on cancel here. Handling each key separately would toggle twice and end on
    // cancel again, so ending on replay proves a single toggle.
    press({Key::LEFT, Key::RIGHT});
    EXPECT_TRUE(screen->replaySelect) << "both in one frame toggle once";
    press(Key::ESCAPE);
    step(3);
    EXPECT_EQ(current(), screen) << "there is no Back";
}

TEST_F(AlternatePause, AcceptReplaysTheSongOrLeavesForTheMainMenu) {
    struct Case {
        bool toggle;
        bool replay;
    };
    // Each button is tried both in a normal run and during a replay, because loadRep has to
    // survive a replay but be cleared by leaving.
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.toggle ? "cancel" : "replay") + (c.replay ? " during a replay" : ""));
        resetContext();
        PlayState::loadRep = c.replay;
        if (c.replay) {
            PlayState::rep = std::make_shared<Replay>("none");
            ReplayData data;
            // Puts a replay's options in force, so that the cancel case can show they are
            // withdrawn again.
            ReplayOptions::apply(data);
        }
        auto screen = start<GitarooPause>();
        ASSERT_TRUE(screen);
        if (c.toggle) press(Key::RIGHT);
        // Enter stays down through both steps and is released before the next case, so no case
        // starts with the key held.
        engine::Keyboard::global().press(Key::ENTER);
        step(2);
        engine::Keyboard::global().release(Key::ENTER);
        if (c.toggle) {
            EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(current()));
            EXPECT_FALSE(PlayState::loadRep);
            EXPECT_FALSE(ReplayOptions::active()) << "the player's own options are back";
        } else {
            // Replaying leads to a new PlayState with loadRep as it was: false after a normal run,
            // true after a replay.
            EXPECT_TRUE(std::dynamic_pointer_cast<PlayState>(current()));
            EXPECT_EQ(PlayState::loadRep, c.replay) << "a replay plays back again";
        }
    }
}

} // namespace
