/*
 * Answers key queries from a ButtonStates object, with Key::ANY routed to its any-key queries.
 * Typed text is double-buffered: it collects in one string and becomes readable when update()
 * swaps it into the other.
 */
#include "engine/media/Keyboard.h"

#include <algorithm>

namespace engine {

Keyboard::Keyboard() : keys_(Key::CODE_COUNT) {}

bool Keyboard::pressed(int key) const {
    // Tested before the key states, so ANY and the list queries, which call these three methods,
    // are silenced too.
    if (!enabled) return false;
    return key == Key::ANY ? keys_.anyPressed() : keys_.pressed(key);
}

bool Keyboard::justPressed(int key) const {
    if (!enabled) return false;
    return key == Key::ANY ? keys_.anyJustPressed() : keys_.justPressed(key);
}

bool Keyboard::justReleased(int key) const {
    if (!enabled) return false;
    return key == Key::ANY ? keys_.anyJustReleased() : keys_.justReleased(key);
}

bool Keyboard::anyPressed(const std::vector<int>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](int key) { return pressed(key); });
}

bool Keyboard::anyJustPressed(const std::vector<int>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](int key) { return justPressed(key); });
}

bool Keyboard::anyJustReleased(const std::vector<int>& keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](int key) { return justReleased(key); });
}

void Keyboard::update() {
    keys_.update();
    // The swap publishes the collected text; the clear then discards last frame's text, so it
    // cannot appear again.
    text_.swap(pendingText_);
    pendingText_.clear();
}

void Keyboard::reset() {
    keys_.reset();
    text_.clear();
    pendingText_.clear();
}

Keyboard& Keyboard::global() {
    static Keyboard keyboard;
    return keyboard;
}

} // namespace engine
