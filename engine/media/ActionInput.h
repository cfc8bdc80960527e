#pragma once
// One binding of a digital action: a keyboard key or a gamepad button, and the state in which it
// triggers the action (held, just pressed or just released). Inputs are shared between actions
// when one set copies another's bindings.
#include <string>

namespace engine {

enum class InputState { JustReleased = -1, Released = 0, Pressed = 1, JustPressed = 2 };
enum class InputDevice { Keyboard, Gamepad };

class ActionInput {
public:
    // A keyboard key in a state.
    static ActionInput keyboard(int key, InputState trigger);
    // A button of the gamepad with this id (-1: any connected gamepad) in a state.
    static ActionInput gamepad(int button, InputState trigger, int gamepadId);

    InputDevice device() const { return device_; }
    // The key code or button id.
    int inputID() const { return inputID_; }
    InputState trigger() const { return trigger_; }
    int gamepadID() const { return gamepadID_; }
    // The device's name: "keyboard" or "gamepad".
    std::string deviceName() const;

    // True when the key or button is in the trigger state in this frame.
    bool check() const;

private:
    ActionInput(InputDevice device, int inputID, InputState trigger, int gamepadID)
        : device_(device), inputID_(inputID), trigger_(trigger), gamepadID_(gamepadID) {}

    InputDevice device_;
    int inputID_;
    InputState trigger_;
    int gamepadID_;
};

} // namespace engine
