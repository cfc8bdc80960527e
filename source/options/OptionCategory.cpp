/*
 * Keeps entries in row order, since the options screen's cursor is an index into this list.
 */
#include "options/OptionCategory.h"

#include <algorithm>

OptionCategory::OptionCategory(std::string name, Options options)
    : _options(std::move(options)), _name(std::move(name)) {}

void OptionCategory::addOption(std::shared_ptr<Option> option) { _options.push_back(std::move(option)); }

// Compares pointers, not contents; an entry that is not listed changes nothing.
void OptionCategory::removeOption(const std::shared_ptr<Option>& option) {
    const auto found = std::find(_options.begin(), _options.end(), option);
    if (found != _options.end()) _options.erase(found);
}
