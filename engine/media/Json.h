#pragma once
// JSON text to and from Dynamic values. The reader keeps object member order (a repeated key keeps
// its first place and takes the last value), validates UTF-8, skips a leading byte-order mark and
// refuses nesting deeper than a few hundred levels; whole numbers that fit an int become Int,
// every other number Float. The writer is compact (no spaces or newlines),
// keeps member order and prints floats by the game's number-to-text rule; NaN and infinities are
// written as null.
#include "engine/media/Dynamic.h"

#include <string>
#include <string_view>

namespace engine {

class Json {
public:
    // The outcome of a read: the value, or why the text could not be read.
    struct Result {
        bool ok = false;
        Dynamic value;
        std::string error; // why, when not ok
    };

    static Result parse(std::string_view text);
    static std::string stringify(const Dynamic& value);
    // Appends the compact text of value to out. With keepFloatType a whole float is written
    // with ".0" so that it reads back as a float (the save store uses this).
    static void write(const Dynamic& value, std::string& out, bool keepFloatType = false);
};

} // namespace engine
