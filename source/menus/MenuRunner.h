#pragma once
// Plays the game headless from its start, as the game binary does: the asset libraries, the
// root with the title as its first screen, the null sound device and no platform events, on a
// hand-driven clock stepped at a fixed frame rate. Keys and gamepad buttons go down and up at
// given times since the start through the input injection; the run can stop at a time, and a
// hidden window draws the frames screenshots are asked for. The save is the one the title
// binds (under the store folder in use). The menu tests and the driver's title mode run the
// game through this class.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Basic;
class Game;
class GameWindow;
class ManualClock;
class State;
} // namespace engine

class Main;

class MenuRunner {
public:
    // A key (engine::Key code), a button of gamepad 0 (engine::GamepadButton) or the left mouse
    // button going down or up at a time since the start, in ms; the mouse pointer moving to a
    // point of the game screen (x, y) then; or text typed then (into the field that has the
    // keyboard).
    struct InputEvent {
        double time = 0;
        int key = -1;
        int button = -1;
        bool down = true;
        bool mouse = false; // the left mouse button, or with move the pointer
        bool move = false;
        double x = 0, y = 0;
        std::string text; // typed text, when not empty
    };

    // frameRate: frames per second of the fixed step.
    explicit MenuRunner(double frameRate = 120);
    ~MenuRunner();
    MenuRunner(const MenuRunner&) = delete;
    MenuRunner& operator=(const MenuRunner&) = delete;

    // The input, in any order; put in time order at the first step. Events that use a gamepad
    // connect one before the first frame, as a pad plugged in at start.
    std::vector<InputEvent> inputs;
    // Called once after the first frame, when the title's start-up has bound the save and
    // filled its defaults (options that a run sets go there).
    std::function<void()> onStartUp;
    // Called after every frame.
    std::function<void()> onFrame;

    // The input event for a name: "enter", "escape", "left", "a", ... (any key name), a gamepad
    // button as "pad:start", "pad:a", ..., or "mouse" (the left button); nothing for an unknown name.
    static std::optional<InputEvent> eventFor(const std::string& name, double time, bool down);
    // The pointer moving to (x, y) on the game screen at a time.
    static InputEvent pointerMove(double time, double x, double y);
    // Text typed at a time.
    static InputEvent typing(double time, std::string text);

    // Opens a hidden window of the game's size for screenshots; false (with a trace) when no
    // window or OpenGL context can be made.
    bool openWindow();
    // Draws the next frame into the window and writes it as a PNG (needs openWindow).
    void screenshotNextFrame(const std::string& path);

    // One frame.
    void step();
    // Steps until the time since the start reaches ms (or the frame limit).
    void runUntil(double ms, long long frameLimit = 1000000);
    // Time since the start in ms: the frames stepped times the frame length.
    double time() const;
    long long frames() const;

    // The current screen and its class name ("MainMenuState"); null / "none" before the first frame.
    engine::State* screen() const;
    std::string screenName() const;
    // The open overlay's class name; "none" without one.
    std::string subStateName() const;
    // Every screen that became current, in order.
    const std::vector<std::string>& screens() const { return screens_; }
    engine::Game& game();

    // The class name of an object ("none" for null).
    static std::string nameOf(const engine::Basic* object);

private:
    void inject();

    double frameSeconds_;
    const Main* root_ = nullptr;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<engine::GameWindow> window_;
    std::vector<std::string> screens_;
    const engine::State* lastScreen_ = nullptr;
    std::size_t nextInput_ = 0;
    bool sorted_ = false;
    bool started_ = false;
    bool drawing_ = false;
    std::string shotPath_;
};
