/*
 * Gives ToggleOption its save key and two texts and adds no behaviour.
 */
#include "options/GhostTapOption.h"

GhostTapOption::GhostTapOption(std::string description)
    : ToggleOption(std::move(description), "ghost", "Ghost Tapping", "No Ghost Tapping") {}
