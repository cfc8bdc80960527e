#include "options/AccuracyDOption.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

namespace {

// A number equal to v; a missing key or any other type is not.
bool storedEquals(const engine::Dynamic& value, double v) { return value.isNumber() && value.asNumber() == v; }

} // namespace

AccuracyDOption::AccuracyDOption(std::string description) { this->description = std::move(description); }

bool AccuracyDOption::press() {
    engine::Dynamic& data = engine::G::save().data;
    data.set("accuracyMod", storedEquals(data.get("accuracyMod"), 1) ? 0 : 1);
    display = updateDisplay();
    return true;
}

std::string AccuracyDOption::updateDisplay() {
    return std::string("Accuracy Mode: ") +
        (storedEquals(engine::G::save().data.get("accuracyMod"), 0) ? "Accurate" : "Complex");
}
