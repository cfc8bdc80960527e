#pragma once
// The game object: game size, update and draw rates, the current state and the frame loop.
//
// One frame (step()):
//   1. the clock is read: elapsed = 1 / updateFramerate with fixedTimestep, otherwise the real
//      time since the last frame, never more than maxElapsed (0.1 s);
//   2. a requested switch is carried out: tweens are dropped (no completion), the old state (and
//      its overlay) is destroyed, timers and flickers are cleared, the cameras reset to one fresh
//      camera, services are told, then the new state's create() runs (the first frame creates the
//      initial state);
//   3. services' preUpdate, tweens (their completion handlers run here, before the state sees the
//      frame), the state's tryUpdate, timers, flickers, cameras, services' postUpdate;
//   4. with a renderer, a draw pass per camera (see Renderer.h), then services' draw().
// run() repeats step() until quit, pacing frames to the frame-rate cap with the clock.
#include "engine/core/Clock.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameService;
class State;

class Game {
public:
    using StateFactory = std::function<std::shared_ptr<State>()>;

    // Becomes the game G talks to (the last one made). zoom is how many window pixels a game
    // pixel takes (kept for the window; 1 by default).
    Game(int width, int height, StateFactory initialState, double zoom = 1, int updateFramerate = 120,
         int drawFramerate = 120, bool skipSplash = true, bool startFullscreen = false);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static constexpr double maxElapsed = 0.1;

    // The clock frames are timed with (the system clock by default).
    void setClock(std::shared_ptr<Clock> clock);
    Clock& clock() { return *clock_; }

    // Services, called each frame in the order added.
    void addService(std::shared_ptr<GameService> service);
    void removeService(const GameService* service);

    // One frame (see the class comment).
    void step();
    // Runs frames until requestQuit() or a service asks to quit; returns the exit code.
    int run();
    void requestQuit(int exitCode = 0);
    bool quitRequested() const { return quit_; }

    // For code that holds the main thread in one long call (a blocking request), to call about
    // every 50 ms while it waits: every service keeps the window answering (its events pumped and
    // its input dropped, the last frame shown again). Nothing is updated or drawn.
    void whileBlocked();

    // Asks to switch to `next` at the start of the next frame (when the current state agrees).
    void switchState(std::shared_ptr<State> next);
    const std::shared_ptr<State>& state() const { return state_; }
    bool switchPending() const { return static_cast<bool>(requestedState_); }
    // The state a pending switch goes to; null when none is pending.
    const std::shared_ptr<State>& requestedState() const { return requestedState_; }

    int width() const { return width_; }
    int height() const { return height_; }
    double zoom() const { return zoom_; }
    bool startFullscreen() const { return startFullscreen_; }
    int updateFramerate() const { return updateFramerate_; }
    int drawFramerate() const { return drawFramerate_; }
    void setUpdateFramerate(int fps);
    void setDrawFramerate(int fps);
    // Frames per second the loop is paced to; a cap of 0 or less is ignored.
    double frameRateCap() const { return frameRateCap_; }
    void setFrameRateCap(double cap);
    // Frames stepped so far.
    long long frameCount() const { return frames_; }

    // Called once when run() ends, before it returns.
    Signal<> onExit;

private:
    void doSwitch();
    // Drops the timers, tweens and flickers, which belong to the screen that started them.
    static void dropScreenEffects();
    void drawFrame();
    double nextElapsed();

    int width_;
    int height_;
    StateFactory initialState_;
    double zoom_;
    int updateFramerate_;
    int drawFramerate_;
    bool startFullscreen_;
    double frameRateCap_;
    std::shared_ptr<Clock> clock_;
    std::vector<std::shared_ptr<GameService>> services_;
    std::shared_ptr<State> state_;
    std::shared_ptr<State> requestedState_;
    bool created_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
    double lastTime_ = -1;
    long long frames_ = 0;
};

} // namespace engine
