/*
 * Keeps the connected pads sorted by id and remembers which one last had a button go down. Pads
 * are held by pointer, so a Gamepad stays at its address while others come and go.
 */
#include "engine/media/Gamepads.h"

#include <algorithm>

namespace engine {

Gamepad* Gamepads::getByID(int id) const {
    for (const auto& pad : pads_)
        if (pad->id() == id) return pad.get();
    return nullptr;
}

std::vector<int> Gamepads::activeIds() const {
    std::vector<int> ids;
    for (const auto& pad : pads_) ids.push_back(pad->id());
    return ids;
}

bool Gamepads::anyPad(const std::function<bool(const Gamepad&)>& test) const {
    for (const auto& pad : pads_)
        if (test(*pad)) return true;
    return false;
}

Gamepad& Gamepads::connect() {
    int id = 0;
    auto at = pads_.begin();
    // Walks while ids run without a gap: with pads 0, 1 and 3 it stops at pad 3 with id 2, and
    // inserting there keeps the order.
    while (at != pads_.end() && (*at)->id() == id) {
        ++id;
        ++at;
    }
    return **pads_.insert(at, std::make_unique<Gamepad>(id));
}

void Gamepads::disconnect(int id) {
    pads_.erase(std::remove_if(pads_.begin(), pads_.end(), [id](const auto& pad) { return pad->id() == id; }),
                pads_.end());
    // Otherwise a new pad given this id would pass for the last active one.
    if (lastActiveId_ == id) lastActiveId_ = -1;
}

void Gamepads::update() {
    // When several pads have a press in the same frame, the highest id wins.
    for (const auto& pad : pads_)
        if (pad->update()) lastActiveId_ = pad->id();
}

void Gamepads::reset() {
    pads_.clear();
    lastActiveId_ = -1;
}

Gamepads& Gamepads::global() {
    static Gamepads gamepads;
    return gamepads;
}

} // namespace engine
