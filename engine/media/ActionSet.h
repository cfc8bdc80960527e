#pragma once
// A named set of digital actions, such as one player's controls. Game code derives from it and
// adds its actions in order; update() is a hook for derived sets (the actions themselves are
// evaluated when read).
#include "engine/media/ActionDigital.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionSet {
public:
    explicit ActionSet(std::string name) : name(std::move(name)) {}
    virtual ~ActionSet() = default;

    std::string name;
    bool active = true;
    std::vector<std::shared_ptr<ActionDigital>> digitalActions;

    // Appends the action (once) and returns it.
    std::shared_ptr<ActionDigital> add(std::shared_ptr<ActionDigital> action);
    // The action with this name; null when there is none.
    std::shared_ptr<ActionDigital> getByName(const std::string& actionName) const;
    virtual void update() {}
};

} // namespace engine
