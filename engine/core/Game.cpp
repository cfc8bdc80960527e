/*
 * Runs the frame loop and owns the current state and the services around it. A switch request is
 * only stored; step() carries it out before any update, so a state is not destroyed inside its own
 * update. Timers, tweens and cameras are shared through G, so the game has to clear them whenever
 * the screen changes.
 */
#include "engine/core/Game.h"

#include "engine/core/Camera.h"
#include "engine/core/Flicker.h"
#include "engine/core/G.h"
#include "engine/core/GameService.h"
#include "engine/core/Renderer.h"
#include "engine/core/State.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"

#include <algorithm>

namespace engine {

// Rates of 0 or less become 120. The cap copies updateFramerate_, so it must stay declared after
// it; later calls to setUpdateFramerate leave the cap alone.
Game::Game(int width, int height, StateFactory initialState, double zoom, int updateFramerate, int drawFramerate, bool,
           bool startFullscreen)
    : width_(width), height_(height), initialState_(std::move(initialState)), zoom_(zoom),
      updateFramerate_(updateFramerate > 0 ? updateFramerate : 120),
      drawFramerate_(drawFramerate > 0 ? drawFramerate : 120), startFullscreen_(startFullscreen),
      frameRateCap_(updateFramerate_), clock_(systemClock()) {
    G::width = width;
    G::height = height;
    G::worldBounds.set(0, 0, width, height);
    G::setGame(this);
    G::cameras().reset();
}

// The state's destroy() runs while G still points here. A newer game that has registered itself
// stays registered.
Game::~Game() {
    if (state_) state_->destroy();
    state_.reset();
    dropScreenEffects();
    if (G::game() == this) G::setGame(nullptr);
}

void Game::setClock(std::shared_ptr<Clock> clock) {
    if (!clock) return;
    clock_ = std::move(clock);
    // Readings of two clocks cannot be compared, so the next frame measures 0 real time.
    lastTime_ = -1;
}

void Game::addService(std::shared_ptr<GameService> service) {
    if (service && std::find(services_.begin(), services_.end(), service) == services_.end())
        services_.push_back(std::move(service));
}

void Game::removeService(const GameService* service) {
    std::erase_if(services_, [&](const std::shared_ptr<GameService>& s) { return s.get() == service; });
}

void Game::setUpdateFramerate(int fps) {
    if (fps > 0) updateFramerate_ = fps;
}

void Game::setDrawFramerate(int fps) {
    if (fps > 0) drawFramerate_ = fps;
}

void Game::setFrameRateCap(double cap) {
    if (cap > 0) frameRateCap_ = cap;
}

void Game::switchState(std::shared_ptr<State> next) {
    if (!next) return;
    // A refusal leaves an earlier pending request in place; otherwise the latest request wins.
    if (state_ && !state_->switchTo(next)) return;
    requestedState_ = std::move(next);
}

void Game::requestQuit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

double Game::nextElapsed() {
    double now = clock_->now();
    double real = lastTime_ < 0 ? 0 : now - lastTime_;
    lastTime_ = now;
    if (G::fixedTimestep) return 1.0 / updateFramerate_;
    // A 0.5 s stall counts as 0.1 s, and a clock that went backwards as 0.
    return std::clamp(real, 0.0, maxElapsed);
}

void Game::dropScreenEffects() {
    G::timers().clear();
    G::tweens().clear();
    Flicker::clearAll();
}

void Game::doSwitch() {
    // Emptied before any state code runs, so a switch requested in destroy() or create() waits for
    // the next frame.
    std::shared_ptr<State> next = std::move(requestedState_);
    requestedState_ = nullptr;
    // Tweens go first, so that no completion handler reaches the screen being left.
    G::tweens().clear();
    if (state_) {
        state_->destroy();
        state_.reset();
    }
    // Also catches tweens and timers that destroy() started.
    dropScreenEffects();
    G::cameras().reset();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->onStateSwitch();
    state_ = std::move(next);
    state_->create();
}

void Game::whileBlocked() {
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->whileBlocked();
}

void Game::step() {
    double elapsed = nextElapsed();
    G::elapsed = elapsed;
    if (!created_) {
        created_ = true;
        // A switch requested before the first frame replaces the initial state, whose factory is
        // then not called.
        if (!requestedState_ && initialState_) requestedState_ = initialState_();
    }
    if (requestedState_) doSwitch();

    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->preUpdate(elapsed);
    G::tweens().update(elapsed);
    if (state_) state_->tryUpdate(elapsed);
    G::timers().update(elapsed);
    Flicker::updateAll(elapsed);
    G::cameras().update(elapsed);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->postUpdate(elapsed);

    if (Renderer::current()) drawFrame();
    for (std::size_t i = 0; i < services_.size(); ++i) {
        services_[i]->draw();
        // Asked even without a renderer; the exit code is left as it was.
        if (services_[i]->wantsQuit()) quit_ = true;
    }
    ++frames_;
}

void Game::drawFrame() {
    Renderer* renderer = Renderer::current();
    renderer->beginFrame();
    const auto& cams = G::cameras().list;
    for (std::size_t i = 0; i < cams.size(); ++i) {
        const Camera& cam = *cams[i];
        if (!cam.exists || !cam.visible) continue;
        renderer->beginCamera(cam);
        Camera::setDrawing(&cam);
        if (state_) state_->tryDraw();
        Camera::setDrawing(nullptr);
        renderer->endCamera(cam);
    }
    renderer->endFrame();
}

int Game::run() {
    while (!quit_) {
        double frameStart = clock_->now();
        step();
        double spent = clock_->now() - frameStart;
        // At a cap of 50, a frame that took 5 ms sleeps 20 - 5 = 15 ms; the last frame does not
        // sleep.
        if (!quit_) clock_->sleepFor(1.0 / frameRateCap_ - spent);
    }
    onExit.dispatch();
    return exitCode_;
}

} // namespace engine
