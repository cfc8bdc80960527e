#pragma once
// A named, ordered list of option entries: one row of the options screen's category list.
// The category holds the list it is given; the screen indexes it directly with its cursor.
#include "options/Option.h"

#include <memory>
#include <string>
#include <vector>

class OptionCategory {
public:
    using Options = std::vector<std::shared_ptr<Option>>;

    OptionCategory(std::string name, Options options);

    const std::string& getName() const { return _name; }
    Options& getOptions() { return _options; }
    void addOption(std::shared_ptr<Option> option);
    // Removes the first occurrence of the entry.
    void removeOption(const std::shared_ptr<Option>& option);

private:
    Options _options;
    std::string _name = "New Category";
};
