#pragma once
// One connected gamepad: its id (the slot it was given when it connected) and per-button states
// (see GamepadButton.h) for this frame. Tests press and release buttons directly; the change
// shows from the next update().
#include "engine/media/ButtonStates.h"
#include "engine/media/GamepadButton.h"

namespace engine {

class Gamepad {
public:
    explicit Gamepad(int id);

    int id() const { return id_; }
    bool pressed(int button) const;
    bool justPressed(int button) const;
    bool justReleased(int button) const;

    void press(int button) { buttons_.press(button); }
    void release(int button) { buttons_.release(button); }
    // Starts a frame; true when a button went down in it.
    bool update();

private:
    int id_;
    ButtonStates buttons_;
};

} // namespace engine
