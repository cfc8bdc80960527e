/*
 * Reads and writes the speed straight in the save; left() and right() share step(), which clamps
 * the result.
 */
#include "options/ScrollSpeedOption.h"

#include "play/HelperFunctions.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/media/Save.h"

ScrollSpeedOption::ScrollSpeedOption(std::string description) : ValueOption(std::move(description), "Scroll Speed") {}

std::string ScrollSpeedOption::getValue() {
    const double speed = engine::G::save().data.get("scrollSpeed").asNumber();
    return "Current Scroll Speed: " + engine::numberToText(HelperFunctions::truncateFloat(speed, 1));
}

bool ScrollSpeedOption::left() { return step(-0.1); }

bool ScrollSpeedOption::right() { return step(0.1); }

// The stored value keeps the rounding of repeated steps; the ends are stored as whole numbers.
bool ScrollSpeedOption::step(double by) {
    engine::Dynamic& data = engine::G::save().data;
    const double speed = data.get("scrollSpeed").asNumber() + by;
    // Checked after stepping: 1 - 0.1 = 0.9 is stored as 1, and 4 + 0.1 = 4.1 as 4.
    if (speed < minSpeed)
        data.set("scrollSpeed", static_cast<int>(minSpeed));
    else if (speed > maxSpeed)
        data.set("scrollSpeed", static_cast<int>(maxSpeed));
    else
        data.set("scrollSpeed", speed);
    // True at the limits too; the options screen ignores the result.
    return true;
}
