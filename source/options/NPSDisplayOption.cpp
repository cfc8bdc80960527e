/*
 * Supplies the save key and both row texts; ToggleOption does the rest.
 */
#include "options/NPSDisplayOption.h"

NPSDisplayOption::NPSDisplayOption(std::string description)
    : ToggleOption(std::move(description), "npsDisplay", "NPS Display on", "NPS Display off") {}
