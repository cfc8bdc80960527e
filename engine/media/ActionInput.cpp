/*
 * Builds key and button bindings and tests them against the current state of the global keyboard
 * or gamepads. check() picks the device, and inState() turns the trigger into the matching query
 * on it.
 */
#include "engine/media/ActionInput.h"

#include "engine/media/Gamepads.h"
#include "engine/media/Keyboard.h"

namespace engine {

namespace {

// Works for any device that offers pressed, justPressed and justReleased by code, so the keyboard
// and a gamepad share one mapping.
template <typename Device>
bool inState(const Device& device, int code, InputState state) {
    switch (state) {
    case InputState::JustReleased:
        return device.justReleased(code);
    case InputState::Released:
        // Holds for as long as the button is up, not just in the frame it was let go.
        return !device.pressed(code);
    case InputState::Pressed:
        return device.pressed(code);
    case InputState::JustPressed:
        return device.justPressed(code);
    }
    return false;
}

} // namespace

ActionInput ActionInput::keyboard(int key, InputState trigger) {
    return ActionInput(InputDevice::Keyboard, key, trigger, -1);
}

ActionInput ActionInput::gamepad(int button, InputState trigger, int gamepadId) {
    return ActionInput(InputDevice::Gamepad, button, trigger, gamepadId);
}

std::string ActionInput::deviceName() const { return device_ == InputDevice::Keyboard ? "keyboard" : "gamepad"; }

bool ActionInput::check() const {
    if (device_ == InputDevice::Keyboard) return inState(Keyboard::global(), inputID_, trigger_);
    const Gamepads& pads = Gamepads::global();
    if (gamepadID_ >= 0) {
        const Gamepad* pad = pads.getByID(gamepadID_);
        // With no gamepad of this id the result is false, even for the Released trigger.
        return pad && inState(*pad, inputID_, trigger_);
    }
    return pads.anyPad([this](const Gamepad& pad) { return inState(pad, inputID_, trigger_); });
}

} // namespace engine
