/*
 * Passes its save key and row texts to ToggleOption, which handles presses.
 */
#include "options/ResetButtonOption.h"

ResetButtonOption::ResetButtonOption(std::string description)
    : ToggleOption(std::move(description), "resetButton", "Reset Button on", "Reset Button off") {}
