/*
 * Translates between key names and numeric key codes through two hash maps held in one shared
 * table. The table is built on the first lookup and not changed afterwards, so both directions
 * work from the same set of pairs. A name lookup folds its input to upper case first, while a code
 * lookup uses the number as given. Neither direction reports an error: an unknown name becomes
 * NONE and an unknown code becomes an empty string.
 */
#include "engine/media/Key.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// Holds each pair twice, once per direction, so that neither lookup has to scan. Both maps are
// filled through add(), which keeps them in step.
struct KeyTable {
    std::unordered_map<std::string, int> byName;
    std::unordered_map<int, std::string> byCode;

    // emplace leaves an existing entry alone, so if a name or code were added twice the first pair
    // would win in that map. Names must be given in upper case, because fromString() searches for
    // the upper-cased form.
    void add(const std::string& name, int code) {
        byName.emplace(name, code);
        byCode.emplace(code, name);
    }

    // Lists the irregular names one by one and generates the digits, letters and function keys,
    // whose codes run in sequence.
    KeyTable() {
        const std::pair<const char*, int> named[] = {{"ANY", Key::ANY},
                                                     {"NONE", Key::NONE},
                                                     {"BACKSPACE", 8},
                                                     {"TAB", 9},
                                                     {"ENTER", 13},
                                                     {"SHIFT", 16},
                                                     {"CONTROL", 17},
                                                     {"ALT", 18},
                                                     {"CAPSLOCK", 20},
                                                     {"ESCAPE", 27},
                                                     {"SPACE", 32},
                                                     {"PAGEUP", 33},
                                                     {"PAGEDOWN", 34},
                                                     {"END", 35},
                                                     {"HOME", 36},
                                                     {"LEFT", 37},
                                                     {"UP", 38},
                                                     {"RIGHT", 39},
                                                     {"DOWN", 40},
                                                     {"INSERT", 45},
                                                     {"DELETE", 46},
                                                     {"NUMPADMULTIPLY", 106},
                                                     {"NUMPADPLUS", 107},
                                                     {"NUMPADMINUS", 109},
                                                     {"NUMPADPERIOD", 110},
                                                     {"NUMPADSLASH", 111},
                                                     {"SEMICOLON", 186},
                                                     {"PLUS", 187},
                                                     {"COMMA", 188},
                                                     {"MINUS", 189},
                                                     {"PERIOD", 190},
                                                     {"SLASH", 191},
                                                     {"GRAVEACCENT", 192},
                                                     {"LBRACKET", 219},
                                                     {"BACKSLASH", 220},
                                                     {"RBRACKET", 221},
                                                     {"QUOTE", 222},
                                                     {"PRINTSCREEN", 301}};
        for (const auto& [name, code] : named) add(name, code);
        const char* digits[] = {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
        // One index serves both digit rows: i = 7 adds "SEVEN" as 48 + 7 = 55 and "NUMPADSEVEN" as
        // 96 + 7 = 103. The order of the digits array therefore matters.
        for (int i = 0; i < 10; ++i) {
            add(digits[i], Key::ZERO + i);
            add(std::string("NUMPAD") + digits[i], Key::NUMPADZERO + i);
        }
        // A letter's code is its upper-case character value, so 'W' gives "W" the code 87.
        for (char c = 'A'; c <= 'Z'; ++c) add(std::string(1, c), c);
        // Names count from 1 but the offset from 0, hence the - 1: "F1" is 112 and "F12" is 112 +
        // 12 - 1 = 123.
        for (int i = 1; i <= 12; ++i) add("F" + std::to_string(i), Key::F1 + i - 1);
    }
};

// A function-local static is built at the first call, and the language makes that initialisation
// thread-safe. Lookups made while other globals are still being constructed also find a filled
// table.
const KeyTable& table() {
    static const KeyTable keys;
    return keys;
}

} // namespace

int Key::fromString(const std::string& name) {
    std::string upper = name;
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto it = table().byName.find(upper);
    // The name "none" also yields NONE, so the result alone does not tell it from an unknown name.
    return it == table().byName.end() ? NONE : it->second;
}

std::string Key::toString(int code) {
    const auto it = table().byCode.find(code);
    return it == table().byCode.end() ? std::string() : it->second;
}

} // namespace engine
