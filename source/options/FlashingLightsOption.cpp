/*
 * Gives ToggleOption its save key and two texts and adds no behaviour.
 */
#include "options/FlashingLightsOption.h"

FlashingLightsOption::FlashingLightsOption(std::string description)
    : ToggleOption(std::move(description), "flashing", "Flashing Lights on", "Flashing Lights off") {}
