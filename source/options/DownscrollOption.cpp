/*
 * Binds ToggleOption to one key and names both scroll directions.
 */
#include "options/DownscrollOption.h"

DownscrollOption::DownscrollOption(std::string description)
    : ToggleOption(std::move(description), "downscroll", "Downscroll", "Upscroll") {}
