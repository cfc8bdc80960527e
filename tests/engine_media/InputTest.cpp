/*
 * Checks the path from a key or button name to a game action: the name and code tables, the
 * keyboard and gamepad state, and actions that read that state through an ActionSet. Presses and
 * releases go in at once but show after the next update, which the tests call themselves or leave
 * to game.step(). The last test works on the global keyboard and gamepads, so it resets them
 * before use.
 */
#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/State.h"
#include "engine/media/ActionDigital.h"
#include "engine/media/ActionSet.h"
#include "engine/media/GamepadButton.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(KeyNames, NamesAndCodesMapBothWays) {
    // Upper and lower case give the same code, as the two spellings of ENTER show. An unknown name
    // gives Key::NONE instead of failing.
    const std::pair<const char*, int> table[] = {
        {"ENTER", 13}, {"enter", 13},      {"BACKSPACE", 8}, {"ESCAPE", 27},      {"SPACE", 32},  {"LEFT", 37},
        {"UP", 38},    {"RIGHT", 39},      {"DOWN", 40},     {"ONE", 49},         {"SEVEN", 55},  {"NINE", 57},
        {"P", 80},     {"R", 82},          {"w", 87},        {"Z", 90},           {"SHIFT", 16},  {"CONTROL", 17},
        {"TAB", 9},    {"NUMPADZERO", 96}, {"F12", 123},     {"NOPE", Key::NONE}, {"", Key::NONE}};
    for (const auto& [name, code] : table) EXPECT_EQ(Key::fromString(name), code) << name;
    EXPECT_EQ(Key::toString(87), "W");
    EXPECT_EQ(Key::toString(Key::NONE), "NONE");
    // An unknown code gives empty text, which keeps it apart from Key::NONE with its own name.
    EXPECT_EQ(Key::toString(1000), "");
    EXPECT_EQ(GamepadButton::fromString("dpad_up"), 11);
    EXPECT_EQ(GamepadButton::toString(37), "LEFT_STICK_DIGITAL_LEFT");
}

TEST(KeyboardStates, PressShowsForOneFrameAndATapIsNotLost) {
    Keyboard keys;
    keys.press(Key::A);
    EXPECT_FALSE(keys.pressed(Key::A)) << "nothing changes before the frame starts";
    keys.update();
    EXPECT_TRUE(keys.justPressed(Key::A));
    EXPECT_TRUE(keys.pressed(Key::A));
    EXPECT_TRUE(keys.justPressed(Key::ANY));
    keys.update();
    EXPECT_FALSE(keys.justPressed(Key::A));
    EXPECT_TRUE(keys.pressed(Key::A));
    keys.release(Key::A);
    keys.update();
    EXPECT_TRUE(keys.justReleased(Key::A));
    EXPECT_FALSE(keys.pressed(Key::ANY));
    // Down and up between two frames.
    keys.press(Key::B);
    // The release comes before update() has seen the press. Both must be remembered, so the frame
    // reports justPressed and justReleased together while pressed is already false.
    keys.release(Key::B);
    keys.update();
    EXPECT_TRUE(keys.justPressed(Key::B));
    EXPECT_TRUE(keys.justReleased(Key::B));
    EXPECT_FALSE(keys.pressed(Key::B));
    keys.press(Key::D);
    keys.press(Key::A);
    keys.update();
    // The list comes in code order, not press order: D went down first, yet A stands before it.
    EXPECT_EQ(keys.getIsDown(), (std::vector<int>{Key::A, Key::D}));
}

TEST(GamepadIds, PadsTakeTheLowestFreeIdAndKeepIt) {
    Gamepads pads;
    EXPECT_EQ(pads.connect().id(), 0);
    EXPECT_EQ(pads.connect().id(), 1);
    pads.disconnect(0);
    EXPECT_EQ(pads.numActiveGamepads(), 1);
    EXPECT_EQ(pads.getByID(0), nullptr);
    ASSERT_NE(pads.getByID(1), nullptr);
    pads.getByID(1)->press(GamepadButton::START);
    pads.update();
    ASSERT_NE(pads.lastActive(), nullptr);
    EXPECT_EQ(pads.lastActive()->id(), 1);
    EXPECT_TRUE(pads.lastActive()->justPressed(GamepadButton::START));
    // Id 0 was freed above while pad 1 kept its own, so the next pad gets 0 and not 2.
    EXPECT_EQ(pads.connect().id(), 0);
}

class EmptyState : public State {};

// The game loop polls input before the screens update: an ENTER pressed by a test makes an
// action bound to ENTER in the just-pressed state true in exactly one frame.
TEST(Actions, EnterMakesAJustPressedActionTrueForOneFrame) {
    Keyboard::global().reset();
    Gamepads::global().reset();
    Game game(1280, 720, [] { return std::make_shared<EmptyState>(); });
    game.setClock(std::make_shared<ManualClock>());
    MediaServices::install(game, {true});

    ActionSet set("player0");
    auto accept = set.add(std::make_shared<ActionDigital>("accept"));
    accept->add(ActionInput::keyboard(Key::ENTER, InputState::JustPressed));
    auto held = set.add(std::make_shared<ActionDigital>("up"));
    // The -1 names no particular pad: the action is bound before a pad is connected and still
    // answers to the one that connects below.
    held->add(ActionInput::gamepad(GamepadButton::DPAD_UP, InputState::Pressed, -1));
    auto released = set.add(std::make_shared<ActionDigital>("up-release"));
    released->add(ActionInput::keyboard(Key::ENTER, InputState::JustReleased));

    game.step();
    Keyboard::global().press(Key::ENTER);
    std::vector<bool> seen;
    // ENTER stays down through all three steps. The first sees the change from up to down, the
    // other two see a key that is merely held, hence true, false, false.
    for (int frame = 0; frame < 3; ++frame) {
        game.step();
        seen.push_back(accept->check());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    Keyboard::global().release(Key::ENTER);
    game.step();
    EXPECT_TRUE(released->check());
    EXPECT_FALSE(accept->check());

    Gamepad& pad = Gamepads::global().connect();
    pad.press(GamepadButton::DPAD_UP);
    // The press is already made, but no step has polled it yet.
    EXPECT_FALSE(held->check());
    game.step();
    EXPECT_TRUE(held->check());
    game.step();
    EXPECT_TRUE(held->check()) << "held stays true while the button is down";
    // Disconnecting takes effect without a further step. The pad reference is not used after this
    // call.
    Gamepads::global().disconnect(pad.id());
    EXPECT_FALSE(held->check());
    Keyboard::global().reset();
}

} // namespace
