#pragma once
// One page of a tab menu: the widgets shown while its tab is selected, placed relative to the
// page's top left corner. `name` matches the tab it belongs to.
#include "engine/core/SpriteGroup.h"

#include <string>

namespace engine {

class UITabGroup : public SpriteGroup {
public:
    explicit UITabGroup(std::string name = "") : name(std::move(name)) {}

    std::string name;
};

} // namespace engine
