#include "engine/media/Keyboard.h"

namespace engine {

Keyboard::Keyboard() : keys_(Key::CODE_COUNT) {}

bool Keyboard::pressed(int key) const {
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

void Keyboard::update() {
    keys_.update();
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
