/*
 * Passes each toggle on to the root Main object, or does nothing without one.
 */
#include "options/FPSOption.h"

#include "frame/Main.h"

FPSOption::FPSOption(std::string description)
    : ToggleOption(std::move(description), "fps", "FPS Counter on", "FPS Counter off") {}

void FPSOption::toggled(bool value) {
    if (Main* root = Main::root()) root->toggleFPS(value);
}
