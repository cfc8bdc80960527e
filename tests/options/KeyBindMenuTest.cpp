// The key-binding overlay driven by keys through the options screen: lane selection, waiting
// for a key, refusals, swaps, the defaults, and leaving with and without a fade.
#include "options/KeyBindMenu.h"

#include "OptionsFixture.h"
#include "frame/KeyBinds.h"
#include "frame/PlayerSettings.h"
#include "options/DFJKOption.h"
#include "options/OptionsMenu.h"

#include "engine/media/Key.h"
#include "engine/render/Text.h"

using engine::Key;

namespace {

class KeyBindMenuTest : public ScreenFixture {
protected:
    // Opens the overlay from the "Key Bindings" entry on a running options screen.
    KeyBindMenu& open() {
        startGame([] { return std::make_shared<OptionsMenu>(); });
        step();
        EXPECT_NE(OptionsMenu::instance, nullptr);
        EXPECT_FALSE(Option::make<DFJKOption>()->press());
        step();
        menu = std::dynamic_pointer_cast<KeyBindMenu>(game->state()->subState());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::string text = menu->keyTextDisplay->text(), line;
        for (char c : text) {
            if (c == '\n') {
                if (!line.empty()) out.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return out;
    }
    std::string stored(const char* key) const { return storedSave().get(key).asString(); }
    // Enter on the lane, then the key.
    void bind(int lane, int key) {
        while (menu->curSelected != lane) press(Key::DOWN);
        press(Key::ENTER);
        press(key);
    }

    std::shared_ptr<KeyBindMenu> menu;
};

} // namespace

TEST_F(KeyBindMenuTest, OpensOverTheOptionsWithTheSavedKeysAndWrapsItsSelection) {
    data().set("downBind", "K");
    KeyBindMenu& overlay = open();
    EXPECT_FALSE(OptionsMenu::instance->acceptInput);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"> LEFT: A / LEFT ARROW", "  DOWN: K / DOWN ARROW", "  UP: W / UP ARROW",
                                        "  RIGHT: D / RIGHT ARROW"}));
    press(Key::UP);
    EXPECT_EQ(overlay.curSelected, 3);
    EXPECT_EQ(lines()[3], "> RIGHT: D / RIGHT ARROW");
    press(Key::DOWN);
    EXPECT_EQ(overlay.curSelected, 0);
}

TEST_F(KeyBindMenuTest, TheNextKeyIsBoundSavedAndDrivesTheLane) {
    open();
    press(Key::ENTER);
    step();
    EXPECT_EQ(menu->state, "waiting");
    EXPECT_EQ(lines()[0], "> LEFT: ? / LEFT ARROW");
    press(Key::J);
    EXPECT_EQ(menu->state, "select");
    EXPECT_EQ(lines()[0], "> LEFT: J / LEFT ARROW");
    EXPECT_EQ(stored("leftBind"), "J");
    EXPECT_EQ(stored("upBind"), "W");

    engine::Keyboard::global().press(Key::J);
    step();
    EXPECT_TRUE(PlayerSettings::player1Controls().LEFT_P());
    engine::Keyboard::global().release(Key::J);
    engine::Keyboard::global().press(Key::A);
    step();
    EXPECT_FALSE(PlayerSettings::player1Controls().LEFT_P());
    engine::Keyboard::global().release(Key::A);
}

TEST_F(KeyBindMenuTest, EscapeWhileWaitingGivesTheOldKeyBackAndSavesNothing) {
    data().set("leftBind", "J");
    open();
    const int written = save().writeCount();
    press(Key::ENTER);
    press(Key::ESCAPE);
    EXPECT_EQ(menu->state, "select");
    EXPECT_EQ(lines()[0], "> LEFT: J / LEFT ARROW");
    EXPECT_EQ(save().writeCount(), written);
    EXPECT_EQ(stored("leftBind"), "J");
    EXPECT_NE(game->state()->subState(), nullptr) << "the overlay stays open";
}

TEST_F(KeyBindMenuTest, EnterWhileWaitingBindsTheLaneDefault) {
    data().set("leftBind", "J");
    open();
    press(Key::ENTER);
    press(Key::ENTER);
    EXPECT_EQ(menu->keys[0], std::optional<std::string>("A"));
    EXPECT_EQ(stored("leftBind"), "A");
}

// A key another lane holds moves to the edited lane and the other lane takes the edited lane's
// old key, so no key drives two lanes.
TEST_F(KeyBindMenuTest, AKeyHeldByAnotherLaneIsSwapped) {
    open();
    bind(0, Key::W);
    EXPECT_EQ(lines()[0], "> LEFT: W / LEFT ARROW");
    EXPECT_EQ(lines()[2], "  UP: A / UP ARROW");
    EXPECT_EQ(stored("leftBind"), "W");
    EXPECT_EQ(stored("upBind"), "A");

    // A lane on its own arrow gives that arrow away only to itself: the other lane gets its own.
    bind(0, Key::LEFT);
    EXPECT_EQ(lines()[0], "> LEFT: LEFT ARROW");
    bind(1, Key::A);
    EXPECT_EQ(stored("downBind"), "A");
    bind(0, Key::A);
    EXPECT_EQ(stored("leftBind"), "A");
    EXPECT_EQ(stored("downBind"), "DOWN");
    EXPECT_EQ(lines()[1], "  DOWN: DOWN ARROW");
}

TEST_F(KeyBindMenuTest, RefusedKeysLeaveTheLaneAsItWas) {
    struct Case {
        int key;
        const char* name;
    };
    const Case cases[] = {
        {Key::SPACE, "SPACE"}, {Key::BACKSPACE, "BACKSPACE"}, {Key::DOWN, "DOWN"}, {Key::RIGHT, "RIGHT"}};
    data().set("leftBind", "J");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(Key::ENTER);
        press(c.key);
        EXPECT_EQ(menu->state, "select");
        EXPECT_EQ(menu->keys[0], std::optional<std::string>("J"));
        EXPECT_EQ(lines()[0], "> LEFT: J / LEFT ARROW");
        EXPECT_EQ(stored("leftBind"), "J");
        EXPECT_EQ(stored("downBind"), "S");
    }
    // The up arrow while waiting on the left lane is refused too; the selection does not move.
    EXPECT_EQ(menu->curSelected, 0);
}

TEST_F(KeyBindMenuTest, BackspaceRestoresTheDefaultsSavesAndCloses) {
    data().set("leftBind", "J");
    data().set("rightBind", "L");
    open();
    press(Key::BACKSPACE);
    EXPECT_EQ(menu->state, "exiting");
    EXPECT_TRUE(OptionsMenu::instance->acceptInput) << "input returns as the fade starts";
    EXPECT_EQ(stored("leftBind"), "A");
    EXPECT_EQ(stored("rightBind"), "D");
    step(60);
    EXPECT_NE(game->state()->subState(), nullptr);
    step(90);
    EXPECT_EQ(game->state()->subState(), nullptr);
}

TEST_F(KeyBindMenuTest, EscapeSavesAndFadesOutWhileKeysOnlyRefreshTheText) {
    open();
    bind(3, Key::L);
    press(Key::ESCAPE);
    EXPECT_EQ(menu->state, "exiting");
    EXPECT_EQ(stored("rightBind"), "L");
    press(Key::ENTER);
    press(Key::UP);
    EXPECT_EQ(menu->state, "exiting");
    EXPECT_EQ(menu->curSelected, 3);
    step(130);
    EXPECT_EQ(game->state()->subState(), nullptr);
    EXPECT_EQ(stored("rightBind"), "L");
}

// The Enter that presses "Key Bindings" on the options screen is not also read by the overlay.
TEST_F(KeyBindMenuTest, TheKeyThatOpensTheOverlayIsNotReadByIt) {
    startGame([] { return std::make_shared<OptionsMenu>(); });
    step();
    press(Key::ENTER); // Gameplay
    press(Key::ENTER); // Key Bindings
    menu = std::dynamic_pointer_cast<KeyBindMenu>(game->state()->subState());
    ASSERT_NE(menu, nullptr);
    step(2);
    EXPECT_EQ(menu->state, "select");
    EXPECT_EQ(lines()[0], "> LEFT: A / LEFT ARROW");
    EXPECT_FALSE(OptionsMenu::instance->acceptInput);
}
