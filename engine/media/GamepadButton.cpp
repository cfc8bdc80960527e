/*
 * Translates between button names and ids by a linear search of one table, which serves both
 * directions. Names are compared in upper case, and an unmatched name or id gives NONE or an empty
 * string.
 */
#include "engine/media/GamepadButton.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Names must be in upper case here, because fromString raises its input before comparing. Each id
// appears once, so a name survives the trip to an id and back. The values repeat the constants in
// the header and must be kept equal to them; ids 17 to 33 have no entry.
const std::pair<const char*, int> names[] = {{"ANY", GamepadButton::ANY},
                                             {"NONE", GamepadButton::NONE},
                                             {"A", 0},
                                             {"B", 1},
                                             {"X", 2},
                                             {"Y", 3},
                                             {"LEFT_SHOULDER", 4},
                                             {"RIGHT_SHOULDER", 5},
                                             {"BACK", 6},
                                             {"START", 7},
                                             {"LEFT_STICK_CLICK", 8},
                                             {"RIGHT_STICK_CLICK", 9},
                                             {"GUIDE", 10},
                                             {"DPAD_UP", 11},
                                             {"DPAD_DOWN", 12},
                                             {"DPAD_LEFT", 13},
                                             {"DPAD_RIGHT", 14},
                                             {"LEFT_TRIGGER", 15},
                                             {"RIGHT_TRIGGER", 16},
                                             {"LEFT_STICK_DIGITAL_UP", 34},
                                             {"LEFT_STICK_DIGITAL_RIGHT", 35},
                                             {"LEFT_STICK_DIGITAL_DOWN", 36},
                                             {"LEFT_STICK_DIGITAL_LEFT", 37},
                                             {"RIGHT_STICK_DIGITAL_UP", 38},
                                             {"RIGHT_STICK_DIGITAL_RIGHT", 39},
                                             {"RIGHT_STICK_DIGITAL_DOWN", 40},
                                             {"RIGHT_STICK_DIGITAL_LEFT", 41}};

} // namespace

// "dpad_up" becomes "DPAD_UP" and gives 11. The result NONE does not tell an unknown name from the
// name "NONE", as both give -1.
int GamepadButton::fromString(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& [n, id] : names)
        if (upper == n) return id;
    return NONE;
}

// The wildcards have names too: -2 gives "ANY" and -1 gives "NONE", while 20 gives an empty
// string.
std::string GamepadButton::toString(int id) {
    for (const auto& [n, code] : names)
        if (code == id) return n;
    return {};
}

} // namespace engine
