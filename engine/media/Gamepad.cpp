/*
 * Answers button queries for one pad; ANY is a wildcard, not a button id, so each query sends it
 * to the matching any-button test.
 */
#include "engine/media/Gamepad.h"

namespace engine {

Gamepad::Gamepad(int id) : id_(id), buttons_(GamepadButton::CODE_COUNT) {}

bool Gamepad::pressed(int button) const {
    return button == GamepadButton::ANY ? buttons_.anyPressed() : buttons_.pressed(button);
}

bool Gamepad::justPressed(int button) const {
    return button == GamepadButton::ANY ? buttons_.anyJustPressed() : buttons_.justPressed(button);
}

bool Gamepad::justReleased(int button) const {
    return button == GamepadButton::ANY ? buttons_.anyJustReleased() : buttons_.justReleased(button);
}

// The states advance first, so the result describes the new frame; Gamepads::update uses it to
// track the last active pad.
bool Gamepad::update() {
    buttons_.update();
    return buttons_.anyJustPressed();
}

} // namespace engine
