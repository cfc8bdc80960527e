/*
 * Formats a rectangle as text, passing each of its four numbers through numberToText.
 */
#include "engine/core/Rect.h"

#include "engine/core/NumberText.h"

namespace engine {

std::string Rect::toString() const {
    return "(x: " + numberToText(x) + " | y: " + numberToText(y) + " | w: " + numberToText(width) +
        " | h: " + numberToText(height) + ")";
}

} // namespace engine
