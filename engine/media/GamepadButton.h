#pragma once
// Gamepad button ids as the game numbers them, and their names: A 0, B 1, X 2, Y 3,
// LEFT_SHOULDER 4, RIGHT_SHOULDER 5, BACK 6, START 7, LEFT_STICK_CLICK 8, RIGHT_STICK_CLICK 9,
// GUIDE 10, DPAD_UP 11, DPAD_DOWN 12, DPAD_LEFT 13, DPAD_RIGHT 14, LEFT_TRIGGER 15,
// RIGHT_TRIGGER 16, LEFT_STICK_DIGITAL_UP 34, LEFT_STICK_DIGITAL_RIGHT 35,
// LEFT_STICK_DIGITAL_DOWN 36, LEFT_STICK_DIGITAL_LEFT 37, RIGHT_STICK_DIGITAL_UP 38,
// RIGHT_STICK_DIGITAL_RIGHT 39, RIGHT_STICK_DIGITAL_DOWN 40, RIGHT_STICK_DIGITAL_LEFT 41.
// ANY (-2) matches every button, NONE (-1) none.
#include <string>

namespace engine {

class GamepadButton {
public:
    static constexpr int ANY = -2, NONE = -1;
    static constexpr int A = 0, B = 1, X = 2, Y = 3, LEFT_SHOULDER = 4, RIGHT_SHOULDER = 5, BACK = 6, START = 7,
                         LEFT_STICK_CLICK = 8, RIGHT_STICK_CLICK = 9, GUIDE = 10, DPAD_UP = 11, DPAD_DOWN = 12,
                         DPAD_LEFT = 13, DPAD_RIGHT = 14, LEFT_TRIGGER = 15, RIGHT_TRIGGER = 16,
                         LEFT_STICK_DIGITAL_UP = 34, LEFT_STICK_DIGITAL_RIGHT = 35, LEFT_STICK_DIGITAL_DOWN = 36,
                         LEFT_STICK_DIGITAL_LEFT = 37, RIGHT_STICK_DIGITAL_UP = 38, RIGHT_STICK_DIGITAL_RIGHT = 39,
                         RIGHT_STICK_DIGITAL_DOWN = 40, RIGHT_STICK_DIGITAL_LEFT = 41;
    static constexpr int CODE_COUNT = 42;

    // The button of a name in any case; NONE when unknown.
    static int fromString(const std::string& name);
    // The name of a button id; empty for an id without a name.
    static std::string toString(int id);
};

} // namespace engine
