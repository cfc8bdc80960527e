/*
 * Relies on ToggleOption for its behaviour, giving just key and texts.
 */
#include "options/DistractionsAndEffectsOption.h"

DistractionsAndEffectsOption::DistractionsAndEffectsOption(std::string description)
    : ToggleOption(std::move(description), "distractions", "Distractions on", "Distractions off") {}
