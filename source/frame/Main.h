#pragma once
// The root of the running game: fits the game area to the stage, builds the game object with
// the title screen as its first screen, installs the window, input and sound services and adds
// the frame-rate counter. Without a window (tests) it runs logic only. It also answers the
// frame-rate cap, the counter's visibility and colour, and the watermark switch for the screens.
#include "engine/core/Game.h"
#include "engine/render/FpsCounter.h"
#include "engine/render/GameWindow.h"

#include <cstdint>
#include <memory>

class Main {
public:
    int gameWidth = 1280;
    int gameHeight = 720;
    engine::Game::StateFactory initialState;
    double zoom = -1; // -1 fits the game to the stage
    int framerate = 120;
    bool skipSplash = true;
    bool startFullscreen = false;
    std::unique_ptr<engine::Game> game;
    // The "FPS: " counter: the window's, or one of its own when there is no window.
    engine::FpsCounter* fpsCounter = nullptr;

    // Whether screens show the edition watermark texts.
    static inline bool watermarks = true;

    // Builds the root on the window (its drawable size is the stage) and sets it up.
    static Main& main(std::shared_ptr<engine::GameWindow> window);
    // Builds a root without a window for a stage of that size.
    static Main& main(int stageWidth, int stageHeight);
    // The root made by main(); null before it (as in tests that run screens alone).
    static Main* root();
    // Forgets the root (tests).
    static void clearRoot();

    Main(int stageWidth, int stageHeight, std::shared_ptr<engine::GameWindow> window = nullptr);
    ~Main();

    // The zoom fit, the game object, the services and the frame-rate counter; shows the counter
    // when the current save says "fps".
    void setupGame();
    void toggleFPS(bool visible);
    // Switches the window between fullscreen and windowed; nothing without a window.
    void toggleFullscreen();
    void changeFPSColor(std::uint32_t argb);
    // Sets the frame rate the loop is paced to; a cap that is not a positive number is ignored.
    void setFPSCap(double cap);
    double getFPSCap() const;
    // Frames counted in the last second.
    double getFPS() const;
    // The refresh rate of the display the window is on, in Hz (0 when the display reports none);
    // headlessRefreshRate without a window.
    int refreshRate() const;

    // The refresh rate answered without a window (tests set it).
    static inline int headlessRefreshRate = 60;

private:
    int stageWidth_;
    int stageHeight_;
    std::shared_ptr<engine::GameWindow> window_;
    std::unique_ptr<engine::FpsCounter> ownCounter_;
};
