#include "options/FPSCapOption.h"

#include "frame/Main.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/media/Save.h"

FPSCapOption::FPSCapOption(std::string description) : ValueOption(std::move(description), "FPS Cap") {}

int FPSCapOption::refreshRate() {
    const int rate = Main::root() ? Main::root()->refreshRate() : Main::headlessRefreshRate;
    // A rate of 0 would stop the loop once it became the cap.
    return rate > 0 ? rate : 60;
}

std::string FPSCapOption::getValue() {
    const double cap = engine::G::save().data.get("fpsCap").asNumber();
    return "Current FPS Cap: " + engine::numberToText(cap) + (cap == refreshRate() ? "Hz (Refresh Rate)" : "");
}

// The range test comes before the step, so 60 goes to 50 and the next Left to the refresh rate.
bool FPSCapOption::left() {
    engine::Dynamic& data = engine::G::save().data;
    const double cap = data.get("fpsCap").asNumber();
    if (cap > maxCap)
        data.set("fpsCap", maxCap);
    else if (cap < lowestStepped)
        data.set("fpsCap", refreshRate());
    else
        data.set("fpsCap", cap - 10);
    apply(data.get("fpsCap"));
    return true;
}

bool FPSCapOption::right() {
    engine::Dynamic& data = engine::G::save().data;
    const double cap = data.get("fpsCap").asNumber();
    if (cap >= maxCap)
        data.set("fpsCap", maxCap);
    else
        data.set("fpsCap", cap + 10);
    apply(data.get("fpsCap"));
    return true;
}

void FPSCapOption::apply(const engine::Dynamic& cap) {
    if (Main* root = Main::root()) root->setFPSCap(cap.asNumber());
}
