/*
 * Feeds SDL events to an InputService and reads the results from the global keyboard, mouse and
 * gamepads. Events wait in SDL's queue until preUpdate() runs, which stands for the start of a
 * frame, so a test pushes, calls preUpdate and then checks. The devices are shared by the whole
 * process, which is why tests reset them. The last test covers whileBlocked(), which thins out the
 * queue without handling it.
 */
#include "engine/media/InputService.h"

#include "engine/media/Gamepads.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// Sets just the type, key symbol and repeat flag; the rest stays zero. SDL copies the event into
// its queue, so the local may go.
void pushKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
}

// Platform events become the game's key codes at the start of the next frame.
TEST(InputServiceTest, PlatformEventsReachTheDevices) {
    Keyboard& keys = Keyboard::global();
    keys.reset();
    InputService input(true);
    // Several platform keys may share one game code: both Enter keys give ENTER, and the right
    // Shift gives SHIFT. Function key codes run on from F1, so F5 is F1 + 4.
    const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_RETURN, Key::ENTER},    {SDLK_KP_ENTER, Key::ENTER}, {SDLK_a, Key::A},           {SDLK_7, Key::SEVEN},
        {SDLK_KP_0, Key::NUMPADZERO}, {SDLK_EQUALS, Key::PLUS},    {SDLK_ESCAPE, Key::ESCAPE}, {SDLK_LEFT, Key::LEFT},
        {SDLK_RSHIFT, Key::SHIFT},    {SDLK_F5, Key::F1 + 4}};
    // Three frames per key: press, repeat, release. Ending with the release leaves the key up for
    // the next row, which matters because ENTER appears twice.
    for (const auto& [sym, code] : table) {
        pushKey(SDL_KEYDOWN, sym);
        input.preUpdate(0);
        EXPECT_TRUE(keys.justPressed(code)) << SDL_GetKeyName(sym);
        pushKey(SDL_KEYDOWN, sym, true); // held keys repeat; that is no new press
        input.preUpdate(0);
        EXPECT_FALSE(keys.justPressed(code)) << SDL_GetKeyName(sym);
        EXPECT_TRUE(keys.pressed(code));
        pushKey(SDL_KEYUP, sym);
        input.preUpdate(0);
        EXPECT_TRUE(keys.justReleased(code));
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The two UTF-8 bytes of one accented letter, which must arrive as they are and not be cut or
    // converted.
    std::strcpy(text.text.text, "\xc3\xa9");
    SDL_PushEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    SDL_PushEvent(&wheel);
    input.preUpdate(0);
    EXPECT_EQ(keys.text(), "\xc3\xa9");
    EXPECT_EQ(Mouse::global().wheel, -2);
    // A frame without events: typed text and wheel movement hold for one frame only and must be
    // empty again.
    input.preUpdate(0);
    EXPECT_EQ(keys.text(), "");
    EXPECT_EQ(Mouse::global().wheel, 0);

    EXPECT_FALSE(input.wantsQuit());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input.preUpdate(0);
    EXPECT_TRUE(input.wantsQuit());
    keys.reset();
}

} // namespace

namespace {

// A virtual controller stands in for a real one: it connects, presses, and leaves while running.
TEST(InputServiceTest, GamepadsConnectPressAndLeave) {
    InputService input(true);
    Gamepads& pads = Gamepads::global();
    pads.reset();
    // Offers the full set of controller axes and buttons and no hats. The result is a device
    // index, negative on failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The new controller is announced as an event, so it becomes a gamepad only once a frame has
    // run.
    input.preUpdate(0);
    ASSERT_EQ(pads.numActiveGamepads(), 1);
    Gamepad* pad = pads.getByID(0);
    ASSERT_NE(pad, nullptr);

    // SDL finds a joystick by instance id only while it is open, so a non-null result also shows
    // that the frame above opened the device. The index and the instance id are different numbers,
    // hence the conversion.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    const std::pair<int, int> buttons[] = {{SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
                                           {SDL_CONTROLLER_BUTTON_START, GamepadButton::START},
                                           {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPAD_LEFT}};
    for (const auto& [sdlButton, id] : buttons) {
        SDL_JoystickSetVirtualButton(stick, sdlButton, 1);
        // Setting a virtual button only stores its state; the update turns it into an event that
        // preUpdate can pick up.
        SDL_JoystickUpdate();
        input.preUpdate(0);
        EXPECT_TRUE(pad->justPressed(id)) << id;
        SDL_JoystickSetVirtualButton(stick, sdlButton, 0);
        SDL_JoystickUpdate();
        input.preUpdate(0);
        EXPECT_TRUE(pad->justReleased(id)) << id;
    }
    // Axes run from -32768 to 32767 with negative Y pointing up, so this is an almost full push,
    // which must also count as a digital press. Back at 0 it has to let go.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32000);
    SDL_JoystickUpdate();
    input.preUpdate(0);
    EXPECT_TRUE(pad->pressed(GamepadButton::LEFT_STICK_DIGITAL_UP));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickUpdate();
    input.preUpdate(0);
    EXPECT_FALSE(pad->pressed(GamepadButton::LEFT_STICK_DIGITAL_UP));

    // pad is not used after this, since the gamepad it points to leaves with the next frame.
    SDL_JoystickDetachVirtual(device);
    input.preUpdate(0);
    EXPECT_EQ(pads.numActiveGamepads(), 0);
    pads.reset();
}

} // namespace

namespace {

// While the game is blocked in a long call, presses are dropped; releases and a close wait for
// the next frame, so no key stays down and the window still closes.
TEST(InputServiceTest, WhileBlockedPressesAreDroppedAndReleasesAndACloseWait) {
    Keyboard& keys = Keyboard::global();
    keys.reset();
    InputService input(true);
    // A must be down before the block begins; otherwise its release would have nothing to end.
    pushKey(SDL_KEYDOWN, SDLK_a);
    input.preUpdate(0);
    ASSERT_TRUE(keys.pressed(Key::A));

    pushKey(SDL_KEYUP, SDLK_a);
    pushKey(SDL_KEYDOWN, SDLK_b);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 3;
    SDL_PushEvent(&wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Called twice because a long call may do so many times: the second pass must not lose the
    // release and the close that the first one kept.
    input.whileBlocked();
    input.whileBlocked();
    EXPECT_FALSE(input.wantsQuit()) << "nothing is handled while blocked";

    input.preUpdate(0);
    EXPECT_FALSE(keys.pressed(Key::A)) << "the release waited for the frame";
    EXPECT_TRUE(keys.justReleased(Key::A));
    EXPECT_FALSE(keys.pressed(Key::B)) << "the press was dropped";
    // Wheel movement made during the block is dropped like the presses, although it was queued
    // before the close, which is kept.
    EXPECT_EQ(Mouse::global().wheel, 0);
    EXPECT_TRUE(input.wantsQuit());
    keys.reset();
}

} // namespace
