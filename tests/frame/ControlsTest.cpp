/*
 * Drives the players' Controls through simulated keys and gamepads and checks which actions fire
 * and which inputs are bound. A test first puts pads and saved binds in place, then calls
 * PlayerSettings::init(), which sets up player1. The controls() helper dereferences that pointer,
 * so it works only after init(). A press or release is followed by an update() of the device,
 * which stands for one frame, before the actions are read.
 */
#include "FrameFixture.h"
#include "frame/KeyBinds.h"

#include "engine/media/GamepadButton.h"
#include "engine/media/Key.h"

namespace {

using engine::GamepadButton;
using engine::Key;

class ControlsTest : public FrameFixture {
protected:
    engine::Keyboard& keys = engine::Keyboard::global();

    // Presses the key and starts a frame.
    void tap(int key) {
        keys.press(key);
        keys.update();
    }
    void lift(int key) {
        keys.release(key);
        keys.update();
    }
    Controls& controls() { return *PlayerSettings::player1->controls; }
};

TEST_F(ControlsTest, ActionsAndTheirNames) {
    PlayerSettings::init();
    EXPECT_EQ(controls().name, "player0");
    const char* names[] = {"up",          "left",       "right",      "down",         "up-press",      "left-press",
                           "right-press", "down-press", "up-release", "left-release", "right-release", "down-release",
                           "accept",      "back",       "pause",      "reset",        "cheat"};
    // Stops the test on a count mismatch, since the loop below indexes the actions up to the
    // length of names.
    ASSERT_EQ(controls().digitalActions.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(controls().digitalActions[i]->name, names[i]);
        // The lookup by name must lead to the very same action as the list, not to an equal copy.
        EXPECT_EQ(controls().byName.at(names[i]), controls().digitalActions[i]);
    }
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::W, Key::UP}));
    EXPECT_EQ(controls().getDialogueNameFromToken("accept"), "[Z]");
}

TEST_F(ControlsTest, KeyStatesThroughTheFrame) {
    PlayerSettings::init();
    tap(Key::W);
    EXPECT_TRUE(controls().UP());
    EXPECT_TRUE(controls().UP_P());
    EXPECT_FALSE(controls().UP_R());
    // A second frame with the key still down ends the just-pressed state but not the held one.
    keys.update();
    EXPECT_TRUE(controls().UP());
    EXPECT_FALSE(controls().UP_P());
    lift(Key::W);
    EXPECT_FALSE(controls().UP());
    EXPECT_TRUE(controls().UP_R());

    // ENTER is bound to both accept and pause, and ESCAPE to both back and pause, so one press
    // fires two actions.
    tap(Key::ENTER);
    EXPECT_TRUE(controls().ACCEPT());
    EXPECT_TRUE(controls().PAUSE());
    lift(Key::ENTER);
    tap(Key::ESCAPE);
    EXPECT_TRUE(controls().BACK());
    EXPECT_TRUE(controls().PAUSE());
    EXPECT_FALSE(controls().CHEAT());
    EXPECT_TRUE(controls().getByName("cheat")->inputs.empty());
}

TEST_F(ControlsTest, SavedKeyNames) {
    // The binds go into the save before init(), which reads them while it sets up the controls.
    save().data.set("upBind", "w");
    save().data.set("leftBind", "UP");
    save().data.set("killBind", "no such key");
    PlayerSettings::init();
    tap(Key::W);
    EXPECT_TRUE(controls().UP_P()) << "a lower-case name binds the same key";
    lift(Key::W);
    // UP stays a second key of the up lane next to the bound W, so with leftBind also on UP one
    // press reaches two lanes.
    tap(Key::UP);
    EXPECT_TRUE(controls().UP_P());
    EXPECT_TRUE(controls().LEFT_P()) << "a lane bound to another lane's arrow fires both";
    // An unknown key name leaves the action with a single NONE input, not with an empty list.
    EXPECT_EQ(controls().getInputsFor(Control::RESET, Device::Keys), (std::vector<int>{Key::NONE}));
}

TEST_F(ControlsTest, ReloadingKeepsOneBindingAndTheGamepad) {
    engine::Gamepads::global().connect();
    PlayerSettings::init();
    // init() has loaded the binds already. Loading them again must replace the keyboard inputs,
    // not append to them, and must leave the pad's inputs alone. The Duo scheme asked for next
    // ends as None with the same two keys.
    controls().loadKeyBinds();
    controls().setKeyboardScheme(KeyboardScheme::Duo(true), true);
    EXPECT_EQ(controls().keyboardScheme, KeyboardScheme::None);
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::W, Key::UP}));
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Gamepad(0)),
              (std::vector<int>{GamepadButton::DPAD_UP, GamepadButton::LEFT_STICK_DIGITAL_UP}));

    save().data.set("upBind", "I");
    controls().loadKeyBinds();
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::I, Key::UP}));
    // Resetting writes the default name to the save and also applies it to the live controls, with
    // no separate loadKeyBinds() call.
    KeyBinds::resetBinds();
    EXPECT_EQ(save().data.get("upBind"), engine::Dynamic("W"));
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys), (std::vector<int>{Key::W, Key::UP}));

    // Removing the keyboard through removeDevice() leaves both of its inputs bound.
    controls().removeDevice(Device::Keys);
    EXPECT_EQ(controls().getInputsFor(Control::UP, Device::Keys).size(), 2u);
    // Without an argument this unbinds the inputs of pad 0, while gamepadsAdded goes on listing
    // its id.
    controls().removeGamepad();
    EXPECT_TRUE(controls().getInputsFor(Control::UP, Device::Gamepad(0)).empty());
    EXPECT_EQ(controls().gamepadsAdded, (std::vector<int>{0})) << "no -1 entry to remove";
}

TEST_F(ControlsTest, GamepadCases) {
    struct Case {
        const char* name;
        int connect;      // pads connected
        int disconnectId; // then this id leaves (-1: none)
        int initCalls;
        int players;
        std::vector<int> player1Pads;
        std::vector<int> player2Pads;
    };
    const Case cases[] = {
        {"no gamepad", 0, -1, 1, 1, {}, {}},     {"one gamepad", 1, -1, 1, 1, {0}, {}},
        {"two gamepads", 2, -1, 1, 2, {0}, {1}}, {"one gamepad whose id is 1", 2, 0, 1, 1, {1}, {}},
        {"init twice", 1, -1, 2, 1, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's set-up runs once per test and not per row, so players and pads are cleared
        // here and pad ids start at 0 again.
        PlayerSettings::reset();
        engine::Gamepads::global().reset();
        for (int i = 0; i < c.connect; ++i) engine::Gamepads::global().connect();
        // Taking id 0 away from two pads leaves one pad with id 1, which tells a pad's id apart
        // from its place in the list.
        if (c.disconnectId >= 0) engine::Gamepads::global().disconnect(c.disconnectId);
        // A second init() adds pad 0 to the same player again, hence {0, 0} in the last row.
        for (int i = 0; i < c.initCalls; ++i) PlayerSettings::init();
        EXPECT_EQ(PlayerSettings::numPlayers, c.players);
        EXPECT_EQ(PlayerSettings::player1->controls->gamepadsAdded, c.player1Pads);
        ASSERT_EQ(PlayerSettings::player2 != nullptr, c.players == 2);
        if (PlayerSettings::player2) {
            EXPECT_EQ(PlayerSettings::player2->controls->name, "player1");
            EXPECT_EQ(PlayerSettings::player2->controls->gamepadsAdded, c.player2Pads);
        }
    }
}

TEST_F(ControlsTest, GamepadButtonsDriveTheActions) {
    engine::Gamepad& pad = engine::Gamepads::global().connect();
    PlayerSettings::init();
    pad.press(GamepadButton::A);
    pad.press(GamepadButton::LEFT_STICK_DIGITAL_RIGHT);
    // Both presses above show up together in the one frame that starts here.
    engine::Gamepads::global().update();
    EXPECT_TRUE(controls().ACCEPT());
    EXPECT_TRUE(controls().RIGHT_P());
    EXPECT_EQ(controls().getDialogueName(*controls().getActionFromControl(Control::BACK)), "[BACKSPACE]");

    // The new button is passed before the one it replaces. A is still held down, so ACCEPT turning
    // false shows that the old binding is gone at once, without another update().
    controls().replaceBinding(Control::ACCEPT, Device::Gamepad(0), GamepadButton::X, GamepadButton::A);
    EXPECT_FALSE(controls().ACCEPT());
    EXPECT_EQ(controls().getInputsFor(Control::ACCEPT, Device::Gamepad(0)), (std::vector<int>{GamepadButton::X}));
}

TEST_F(ControlsTest, CopyBetweenSets) {
    engine::Gamepads::global().connect();
    PlayerSettings::init();
    Controls other("other", KeyboardScheme::None);
    other.removeKeyboard();
    // Copies the inputs of the named device alone: the keyboard side of other stays empty although
    // the source has keys bound.
    other.copyFrom(controls(), Device::Gamepad(0));
    EXPECT_TRUE(other.getInputsFor(Control::UP, Device::Keys).empty());
    EXPECT_EQ(other.getInputsFor(Control::UP, Device::Gamepad(0)).size(), 2u);
    EXPECT_EQ(other.gamepadsAdded, (std::vector<int>{0}));

    // Merging into None takes on the merged scheme, while merging a different one into Solo gives
    // Custom.
    other.mergeKeyboardScheme(KeyboardScheme::Solo);
    EXPECT_EQ(other.keyboardScheme, KeyboardScheme::Solo);
    other.mergeKeyboardScheme(KeyboardScheme::Duo(false));
    EXPECT_EQ(other.keyboardScheme, KeyboardScheme::Custom);
}

} // namespace
