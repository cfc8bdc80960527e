/*
 * Supplies ToggleOption with its key and two texts, nothing more.
 */
#include "options/AccuracyOption.h"

AccuracyOption::AccuracyOption(std::string description)
    : ToggleOption(std::move(description), "accuracyDisplay", "Accuracy on", "Accuracy off") {}
