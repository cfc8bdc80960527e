/*
 * Builds the game object and its frame counter, with or without a window, and keeps the result as
 * the single root of the process. The constructor runs the whole setup, so the display settings
 * work as soon as it returns. With a window the counter belongs to that window; without one this
 * object owns it, and the same pointer serves both cases.
 */
#include "frame/Main.h"

#include "menus/TitleState.h"

#include "engine/core/G.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Save.h"
#include "engine/render/ZoomFit.h"

#include <cmath>

namespace {

std::unique_ptr<Main>& rootMain() {
    static std::unique_ptr<Main> root;
    return root;
}

} // namespace

Main& Main::main(std::shared_ptr<engine::GameWindow> window) {
    // Both sizes are read before the window is moved into the new object, as the order in which
    // arguments are evaluated is not fixed.
    const int width = window->window().width();
    const int height = window->window().height();
    // The new object is complete before it replaces the old root, so root() does not return it
    // during setup. References to the earlier root end here, as they do in clearRoot().
    rootMain() = std::make_unique<Main>(width, height, std::move(window));
    return *rootMain();
}

Main& Main::main(int stageWidth, int stageHeight) {
    rootMain() = std::make_unique<Main>(stageWidth, stageHeight);
    return *rootMain();
}

Main* Main::root() { return rootMain().get(); }

void Main::clearRoot() { rootMain().reset(); }

Main::Main(int stageWidth, int stageHeight, std::shared_ptr<engine::GameWindow> window)
    : stageWidth_(stageWidth), stageHeight_(stageHeight), window_(std::move(window)) {
    setupGame();
}

Main::~Main() = default;

void Main::setupGame() {
    // The fit may change zoom and size, so its results are stored before the game is built from
    // them.
    const engine::ZoomFit fit = engine::ZoomFit::fit(stageWidth_, stageHeight_, gameWidth, gameHeight, zoom);
    zoom = fit.zoom;
    gameWidth = fit.gameWidth;
    gameHeight = fit.gameHeight;
    initialState = [] { return std::make_shared<TitleState>(); };
    game = std::make_unique<engine::Game>(gameWidth, gameHeight, initialState, zoom, framerate, framerate, skipSplash,
                                          startFullscreen);
    if (window_) {
        engine::MediaServices::install(*game, {});
        game->addService(window_);
        fpsCounter = &window_->fpsCounter();
    } else {
        ownCounter_ = std::make_unique<engine::FpsCounter>();
        fpsCounter = ownCounter_.get();
    }
    fpsCounter->x = 10;
    fpsCounter->y = 3;
    fpsCounter->textColor = 0xFFFFFF;
    // This comes last because toggleFPS() uses fpsCounter, which both branches above have set.
    toggleFPS(engine::G::save().data.get("fps").asBool());
}

void Main::toggleFPS(bool visible) { fpsCounter->visible = visible; }

void Main::toggleFullscreen() {
    if (window_) window_->setFullscreen(!window_->fullscreen());
}

void Main::changeFPSColor(std::uint32_t argb) { fpsCounter->textColor = argb; }

void Main::setFPSCap(double cap) {
    // The negated test also rejects NaN, for which every comparison is false. Zero, negative and
    // infinite caps are ignored too, and the current cap stays.
    if (!(cap > 0) || !std::isfinite(cap)) return;
    game->setFrameRateCap(cap);
}

double Main::getFPSCap() const { return game->frameRateCap(); }

double Main::getFPS() const { return fpsCounter->currentFPS(); }

// Without a window there is no display mode to ask, so a fixed rate is returned.
int Main::refreshRate() const { return window_ ? window_->window().currentMode().refreshRate : headlessRefreshRate; }
