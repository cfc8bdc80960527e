#pragma once
// A named on/off action ("accept", "left-press") made true by any of its bound inputs being in
// its trigger state in the current frame. It is evaluated when read; nothing needs to update it.
#include "engine/media/ActionInput.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionDigital {
public:
    explicit ActionDigital(std::string name) : name(std::move(name)) {}

    std::string name;
    // The bound inputs in the order added (shared with other actions after a copy).
    std::vector<std::shared_ptr<ActionInput>> inputs;

    // Appends an input (a new one from the value, or a shared one) and returns it.
    std::shared_ptr<ActionInput> add(const ActionInput& input);
    void addShared(std::shared_ptr<ActionInput> input);
    // Removes the input (by identity); false when it was not bound.
    bool remove(const std::shared_ptr<ActionInput>& input);
    void removeAll() { inputs.clear(); }

    // True when any input is in its trigger state this frame.
    bool check() const;
};

} // namespace engine
