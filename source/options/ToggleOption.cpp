/*
 * Reads the save key afresh for every press and row text, so no copy of the setting can go stale.
 */
#include "options/ToggleOption.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

ToggleOption::ToggleOption(std::string description, std::string saveKey, std::string onText, std::string offText)
    : saveKey_(std::move(saveKey)), onText_(std::move(onText)), offText_(std::move(offText)) {
    this->description = std::move(description);
}

bool ToggleOption::press() {
    engine::Dynamic& data = engine::G::save().data;
    const bool value = !data.get(saveKey_).asBool();
    // Stored before toggled() and updateDisplay(), since the row text is read back from the key.
    data.set(saveKey_, value);
    toggled(value);
    display = updateDisplay();
    return true;
}

std::string ToggleOption::updateDisplay() { return engine::G::save().data.get(saveKey_).asBool() ? onText_ : offText_; }

void ToggleOption::toggled(bool) {}
