#pragma once
// The game's keyboard key codes and their upper-case names. Codes follow the classic scheme the
// game's data uses: letters 65-90 ("A".."Z"), main-row digits 48-57 ("ZERO".."NINE"), keypad
// digits 96-105 ("NUMPADZERO".."NUMPADNINE"), F1-F12 112-123, BACKSPACE 8, TAB 9, ENTER 13,
// SHIFT 16, CONTROL 17, ALT 18, CAPSLOCK 20, ESCAPE 27, SPACE 32, PAGEUP 33, PAGEDOWN 34, END 35,
// HOME 36, LEFT 37, UP 38, RIGHT 39, DOWN 40, INSERT 45, DELETE 46, NUMPADMULTIPLY 106,
// NUMPADPLUS 107, NUMPADMINUS 109, NUMPADPERIOD 110, NUMPADSLASH 111, SEMICOLON 186, PLUS 187,
// COMMA 188, MINUS 189, PERIOD 190, SLASH 191, GRAVEACCENT 192, LBRACKET 219, BACKSLASH 220,
// RBRACKET 221, QUOTE 222, PRINTSCREEN 301. ANY (-2) matches every key, NONE (-1) no key.
#include <string>

namespace engine {

class Key {
public:
    static constexpr int ANY = -2, NONE = -1;
    static constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALT = 18, CAPSLOCK = 20,
                         ESCAPE = 27, SPACE = 32, PAGEUP = 33, PAGEDOWN = 34, END = 35, HOME = 36, LEFT = 37, UP = 38,
                         RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46;
    static constexpr int ZERO = 48, ONE = 49, TWO = 50, THREE = 51, FOUR = 52, FIVE = 53, SIX = 54, SEVEN = 55,
                         EIGHT = 56, NINE = 57;
    static constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73, J = 74, K = 75, L = 76,
                         M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82, S = 83, T = 84, U = 85, V = 86, W = 87, X = 88,
                         Y = 89, Z = 90;
    static constexpr int NUMPADZERO = 96, NUMPADMULTIPLY = 106, NUMPADPLUS = 107, NUMPADMINUS = 109, NUMPADPERIOD = 110,
                         NUMPADSLASH = 111, F1 = 112, F12 = 123;
    static constexpr int SEMICOLON = 186, PLUS = 187, COMMA = 188, MINUS = 189, PERIOD = 190, SLASH = 191,
                         GRAVEACCENT = 192, LBRACKET = 219, BACKSLASH = 220, RBRACKET = 221, QUOTE = 222,
                         PRINTSCREEN = 301;
    // One past the largest code.
    static constexpr int CODE_COUNT = 302;

    // The code of a key name in any case ("w" and "W" give 87); NONE for an unknown name.
    static int fromString(const std::string& name);
    // The upper-case name of a code ("ANY" and "NONE" included); empty for a code without a name.
    static std::string toString(int code);
};

} // namespace engine
