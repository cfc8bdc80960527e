/*
 * Turns acceptValues on, which makes the options screen send Left and Right here and show
 * getValue().
 */
#include "options/ValueOption.h"

#include <utility>

ValueOption::ValueOption(std::string description, std::string name) : name_(std::move(name)) {
    this->description = std::move(description);
    acceptValues = true;
}

bool ValueOption::press() { return false; }

std::string ValueOption::updateDisplay() { return name_; }
