/*
 * Keeps a set's actions in the order added and searches them linearly; duplicates are judged by
 * pointer, so two different actions may share a name.
 */
#include "engine/media/ActionSet.h"

#include <algorithm>

namespace engine {

std::shared_ptr<ActionDigital> ActionSet::add(std::shared_ptr<ActionDigital> action) {
    if (action && std::find(digitalActions.begin(), digitalActions.end(), action) == digitalActions.end())
        digitalActions.push_back(action);
    return action;
}

std::shared_ptr<ActionDigital> ActionSet::getByName(const std::string& actionName) const {
    // With equal names, the action added first wins.
    for (const auto& action : digitalActions)
        if (action->name == actionName) return action;
    return nullptr;
}

} // namespace engine
