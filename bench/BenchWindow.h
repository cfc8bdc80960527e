#pragma once
// What the benchmarks that draw share: one hidden window of the game's size for the whole run
// (run with SDL_VIDEODRIVER=offscreen), and a service that marks the end of each frame's update.
#include "engine/core/GameService.h"
#include "engine/render/GameWindow.h"

#include <chrono>
#include <memory>

// The window, opened at the first call; null when no window or OpenGL context can be made.
inline std::shared_ptr<engine::GameWindow> benchWindow(const char* title) {
    static std::shared_ptr<engine::GameWindow> window = [title] {
        engine::WindowRecord record;
        record.hidden = true;
        record.title = title;
        auto opened = engine::GameWindow::open(record, 1280, 720, 1);
        // As in the game by default: the frame-rate counter is an overlay of its own, off unless
        // the player turns it on.
        if (opened) opened->fpsCounter().visible = false;
        return opened;
    }();
    return window;
}

// Marks the end of each frame's update: it runs after the state, timers, tweens and the other
// services' per-frame work, just before the draw pass.
class UpdateMark : public engine::GameService {
public:
    std::chrono::steady_clock::time_point at;
    void postUpdate(double) override { at = std::chrono::steady_clock::now(); }
};
