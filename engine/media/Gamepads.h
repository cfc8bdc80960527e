#pragma once
// The connected gamepads. A pad that connects takes the lowest free id (0, 1, ...), which it keeps
// until it disconnects. The platform layer connects and disconnects pads as they come and go;
// tests do the same with connect()/disconnect() and press buttons on the returned pad.
#include "engine/media/Gamepad.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Gamepads {
public:
    int numActiveGamepads() const { return static_cast<int>(pads_.size()); }
    // The pad with this id; null when none is connected under it.
    Gamepad* getByID(int id) const;
    // The pad that last had a button go down; null before any, or after it disconnected.
    Gamepad* lastActive() const { return getByID(lastActiveId_); }
    // Ids of the connected pads in ascending order.
    std::vector<int> activeIds() const;
    // True when the test holds for some connected pad (tried in ascending id order).
    bool anyPad(const std::function<bool(const Gamepad&)>& test) const;

    // Connects a pad under the lowest free id and returns it.
    Gamepad& connect();
    void disconnect(int id);
    // Starts a frame on every pad.
    void update();
    void reset();

    static Gamepads& global();

private:
    std::vector<std::unique_ptr<Gamepad>> pads_; // ascending ids
    int lastActiveId_ = -1;
};

} // namespace engine
