/*
 * Flips a static flag and mirrors it to the save; the row text follows the flag, not the key.
 */
#include "options/WatermarkOption.h"

#include "frame/Main.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

WatermarkOption::WatermarkOption(std::string description) { this->description = std::move(description); }

bool WatermarkOption::press() {
    Main::watermarks = !Main::watermarks;
    engine::G::save().data.set("watermark", Main::watermarks);
    // Comes after the flip, as the text is computed from the flag.
    display = updateDisplay();
    return true;
}

std::string WatermarkOption::updateDisplay() { return Main::watermarks ? "Watermarks on" : "Watermarks off"; }
