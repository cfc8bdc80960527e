/*
 * Joins a window and its GL renderer to the game's service calls. draw finishes the frame, reads
 * back a requested screenshot and then presents, in that order. whileBlocked presents a stored
 * copy of the shown image, which the next draw discards.
 */
#include "engine/render/GameWindow.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"

namespace engine {
namespace {
// Does not own the window; the destructor clears it only if no newer window has taken its place.
GameWindow* currentWindow = nullptr;
}

std::shared_ptr<GameWindow> GameWindow::open(const WindowRecord& record, int gameWidth, int gameHeight, double zoom) {
    std::unique_ptr<Window> window = Window::create(record);
    if (!window) return nullptr;
    const ZoomFit fit = ZoomFit::fit(window->width(), window->height(), gameWidth, gameHeight, zoom);
    return std::shared_ptr<GameWindow>(new GameWindow(std::move(window), fit));
}

// The window is created before the renderer, whose constructor already builds GL programs and so
// needs the context.
GameWindow::GameWindow(std::unique_ptr<Window> window, const ZoomFit& fit)
    : window_(std::move(window)), renderer_(std::make_unique<GlRenderer>(fit.gameWidth, fit.gameHeight)), fit_(fit) {
    renderer_->setWindowSize(window_->width(), window_->height());
    Renderer::setCurrent(renderer_.get());
    currentWindow = this;
}

GameWindow::~GameWindow() {
    if (currentWindow == this) currentWindow = nullptr;
    renderer_.reset(); // needs the GL context, which the window holds
}

GameWindow* GameWindow::current() { return currentWindow; }

void GameWindow::requestScreenshot(const std::string& path) {
    screenshotRequested_ = true;
    screenshotPath_ = path;
}

void GameWindow::postUpdate(double) { renderer_->setWindowSize(window_->width(), window_->height()); }

void GameWindow::draw() {
    heldFrame_.reset();
    if (Game* game = G::game()) fps_.steppedTo(game->frameCount(), game->clock().now());
    fps_.draw(*renderer_);
    renderer_->endFrame();
    if (screenshotRequested_) {
        // Taken after endFrame has flushed the queued quads and before present, since a buffer
        // swap leaves the back buffer undefined.
        screenshot_ = renderer_->capture();
        if (!screenshotPath_.empty()) screenshot_.savePng(screenshotPath_);
        screenshotRequested_ = false;
        screenshotPath_.clear();
    }
    window_->present();
}

void GameWindow::whileBlocked() {
    const Game* game = G::game();
    const long long frame = game ? game->frameCount() : -1;
    // One read-back serves repeated calls within the same frame. Without a game the frame is -1,
    // equal to the initial heldFrameAt_, so the null test is what triggers the first capture.
    if (!heldFrame_ || heldFrameAt_ != frame) {
        Screenshot shown = renderer_->captureShown();
        for (std::size_t i = 3; i < shown.rgba.size(); i += 4) shown.rgba[i] = 255; // drawn opaque
        heldFrame_ = Graphic::fromPixels(shown.width, shown.height, std::move(shown.rgba));
        heldFrameAt_ = frame;
    }
    // With nothing captured there is nothing to draw, so the window is not presented either.
    if (heldFrame_->empty()) return;
    renderer_->drawOverlay(*heldFrame_, 0, 0);
    window_->present();
}

} // namespace engine
