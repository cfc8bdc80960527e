#pragma once
// Reads the platform's events at the start of every frame and brings the keyboard, mouse and
// gamepads up to date before the screens update. It also answers a closed window (the loop
// ends), releases every key when the window loses focus and pauses the sounds until it comes back.
// Headless it reads no events: tests and the driver press keys and buttons on the devices
// themselves (G::keys().press(Key::ENTER)) and the change shows in the next frame.
// Other layers that need window events (size changes) add a listener. The pointer is shown or
// hidden as G::mouse().visible says. While the game is blocked in a long call it takes no input:
// the events are pumped (so the desktop sees the window answer), presses, typing and the wheel
// are dropped, and releases, motion, the window's own events and a close wait for the next frame.
#include "engine/core/GameService.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

namespace engine {

class InputService : public GameService {
public:
    explicit InputService(bool readPlatformEvents);
    ~InputService() override;

    void preUpdate(double elapsed) override;
    void whileBlocked() override;
    bool wantsQuit() const override { return quit_; }

    // Called with every platform event, before input handling.
    void addEventListener(std::function<void(const SDL_Event&)> listener);

private:
    void handle(const SDL_Event& event);
    void handleAxis(int pad, int axis, int value);

    bool readEvents_;
    bool quit_ = false;
    bool cursorShown_ = true;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>> controllers_; // instance -> (handle, pad id)
};

} // namespace engine
