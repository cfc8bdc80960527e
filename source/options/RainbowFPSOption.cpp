/*
 * Adds a colour reset to the plain toggle.
 */
#include "options/RainbowFPSOption.h"

#include "frame/Main.h"

RainbowFPSOption::RainbowFPSOption(std::string description)
    : ToggleOption(std::move(description), "fpsRain", "FPS Rainbow on", "FPS Rainbow off") {}

void RainbowFPSOption::toggled(bool) {
    // Runs on switching on as well as off; without a root nothing is recoloured.
    if (Main* root = Main::root()) root->changeFPSColor(0xFFFFFFFF);
}
