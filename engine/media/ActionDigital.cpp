/*
 * Keeps an action's bindings as shared pointers and asks each in turn until one triggers, so an
 * action without bindings reads as false.
 */
#include "engine/media/ActionDigital.h"

#include <algorithm>

namespace engine {

std::shared_ptr<ActionInput> ActionDigital::add(const ActionInput& input) {
    // Stores a copy, so later changes to the argument do not reach the binding.
    inputs.push_back(std::make_shared<ActionInput>(input));
    return inputs.back();
}

void ActionDigital::addShared(std::shared_ptr<ActionInput> input) {
    // Null is dropped here because check() dereferences every entry.
    if (input) inputs.push_back(std::move(input));
}

bool ActionDigital::remove(const std::shared_ptr<ActionInput>& input) {
    const auto it = std::find(inputs.begin(), inputs.end(), input);
    if (it == inputs.end()) return false;
    inputs.erase(it);
    return true;
}

bool ActionDigital::check() const {
    return std::any_of(inputs.begin(), inputs.end(), [](const auto& input) { return input->check(); });
}

} // namespace engine
