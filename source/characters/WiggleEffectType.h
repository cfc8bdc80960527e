#pragma once
// The five wave shapes of the wave-distortion effect. The ordinal of each value is the
// integer the wave shader's "effectType" uniform understands.
#include <array>
#include <optional>
#include <string_view>

enum class WiggleEffectType { DREAMY, WAVY, HEAT_WAVE_HORIZONTAL, HEAT_WAVE_VERTICAL, FLAG };

// The value names in declaration order (the shader ordinal is the position in this list).
inline constexpr std::array<std::string_view, 5> wiggleEffectTypeNames = {"DREAMY", "WAVY", "HEAT_WAVE_HORIZONTAL",
                                                                          "HEAT_WAVE_VERTICAL", "FLAG"};

// The position of the value's name in wiggleEffectTypeNames.
int wiggleEffectTypeIndex(WiggleEffectType type);
// The value of that name, or none for a name that is not one of the five.
std::optional<WiggleEffectType> wiggleEffectTypeByName(std::string_view name);
