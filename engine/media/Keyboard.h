#pragma once
// The keyboard as the game reads it: per key code (see Key.h) held, just pressed and just
// released in this frame, Key::ANY for any key, and the text typed this frame for input fields.
// Keys typed while a text field has focus still reach these states.
// Tests and the headless driver call press()/release() and typeText(); the change shows from the
// next update(), which the frame loop runs before the screens update.
#include "engine/media/ButtonStates.h"
#include "engine/media/Key.h"

#include <string>
#include <vector>

namespace engine {

class Keyboard {
public:
    Keyboard();

    bool pressed(int key) const;
    bool justPressed(int key) const;
    bool justReleased(int key) const;
    // True when any of the listed keys is in that state.
    bool anyPressed(const std::vector<int>& keys) const;
    bool anyJustPressed(const std::vector<int>& keys) const;
    bool anyJustReleased(const std::vector<int>& keys) const;
    // The held key codes in ascending order.
    std::vector<int> getIsDown() const { return keys_.held(); }
    // Text typed since the last frame (UTF-8).
    const std::string& text() const { return text_; }

    // Input, from the platform events or from tests.
    void press(int key) { keys_.press(key); }
    void release(int key) { keys_.release(key); }
    void typeText(const std::string& utf8) { pendingText_ += utf8; }
    // Starts a frame: applies the queued presses, releases and text.
    void update();
    // Releases every held key (seen at the next update), for a lost window focus.
    void releaseAll() { keys_.releaseAll(); }
    void reset();

    // When false every read answers false (the states still follow the keys).
    bool enabled = true;

    // The process-wide keyboard.
    static Keyboard& global();

private:
    ButtonStates keys_;
    std::string text_;
    std::string pendingText_;
};

} // namespace engine
