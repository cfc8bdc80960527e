#pragma once
// The window and its renderer as one game service: opened from the window record before
// the game object, it fits the game area into the window, installs the GL renderer as the
// current one, and each frame keeps the viewport in step with the window size, draws the
// frame-rate counter over the game, takes requested screenshots and presents the frame. While
// the game is blocked in a long call it shows the last frame again (nothing new is drawn).
//
// Start-up, in order:
//   auto window = GameWindow::open(record, 1280, 720);        // null: no window, logic only
//   Game game(window->fit().gameWidth, window->fit().gameHeight, ...);
//   game.addService(window);
#include "engine/core/GameService.h"
#include "engine/render/FpsCounter.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/ZoomFit.h"

#include <memory>
#include <string>

namespace engine {

class GameWindow : public GameService {
public:
    // Opens the window, fits a gameWidth x gameHeight game into it (zoom -1 = fit, see
    // ZoomFit) and installs the renderer. Null, with a trace, when no window can be made.
    static std::shared_ptr<GameWindow> open(const WindowRecord& record, int gameWidth, int gameHeight,
                                            double zoom = -1);
    // The window service last opened and still alive; null when there is none.
    static GameWindow* current();
    ~GameWindow() override;

    const ZoomFit& fit() const { return fit_; }
    Window& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }
    FpsCounter& fpsCounter() { return fps_; }

    bool fullscreen() const { return window_->fullscreen(); }
    void setFullscreen(bool on) { window_->setFullscreen(on); }

    // Reads the next finished frame back before it is presented, and writes it to a PNG
    // file when a path is given.
    void requestScreenshot(const std::string& path = "");
    // The frame read back by the last request (empty before any).
    const Screenshot& screenshot() const { return screenshot_; }

    void postUpdate(double elapsed) override;
    void draw() override;
    void whileBlocked() override;

private:
    GameWindow(std::unique_ptr<Window> window, const ZoomFit& fit);

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    ZoomFit fit_;
    FpsCounter fps_;
    bool screenshotRequested_ = false;
    std::string screenshotPath_;
    Screenshot screenshot_;
    // The frame shown again while the game is blocked, and the frame count it was taken at.
    std::shared_ptr<Graphic> heldFrame_;
    long long heldFrameAt_ = -1;
};

} // namespace engine
