#pragma once
// The one number-to-text rule of the game: up to 15 significant digits, no trailing zeros,
// no trailing ".0" (97.12, 100, 0, 300, -1.5). Used by the HUD, traces, presence and JSON.
#include <string>

namespace engine {

std::string numberToText(double value);

} // namespace engine
