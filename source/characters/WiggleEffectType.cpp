/*
 * Converts a wave shape to its position and a name, matched exactly, back to the shape at that
 * position.
 */
#include "characters/WiggleEffectType.h"

int wiggleEffectTypeIndex(WiggleEffectType type) { return static_cast<int>(type); }

std::optional<WiggleEffectType> wiggleEffectTypeByName(std::string_view name) {
    for (std::size_t i = 0; i < wiggleEffectTypeNames.size(); ++i)
        if (wiggleEffectTypeNames[i] == name) return static_cast<WiggleEffectType>(i);
    return std::nullopt;
}
