/*
 * Keeps a borrowed pointer to the running game and forwards state requests to it, while the
 * cameras, random numbers, timers and tweens are function-local statics built on first use. These
 * live outside any Game, so their contents stay until something clears them.
 */
#include "engine/core/G.h"

#include "engine/core/Game.h"
#include "engine/core/Reflection.h"
#include "engine/core/State.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"

namespace engine {

namespace {
Game* currentGame = nullptr;
} // namespace

Game* G::game() { return currentGame; }

void G::setGame(Game* game) { currentGame = game; }

std::shared_ptr<State> G::state() { return currentGame ? currentGame->state() : nullptr; }

void G::switchState(std::shared_ptr<State> next) {
    if (!currentGame) {
        ZQ_TRACE("No game to switch states in");
        return;
    }
    currentGame->switchState(std::move(next));
}

void G::resetState() {
    std::shared_ptr<State> current = state();
    if (!current) return;
    // The new instance is built at once but goes through switchState like any other, so the
    // current state can still refuse it.
    auto fresh = std::dynamic_pointer_cast<State>(Reflection::createLike(*current));
    if (!fresh) {
        ZQ_TRACE("Cannot restart the current screen: its class has no registered factory");
        return;
    }
    switchState(fresh);
}

CameraFrontEnd& G::cameras() {
    static CameraFrontEnd cams;
    return cams;
}

const std::shared_ptr<Camera>& G::camera() { return cameras().main(); }

Random& G::random() {
    static Random r;
    return r;
}

TimerManager& G::timers() {
    static TimerManager t;
    return t;
}

TweenManager& G::tweens() {
    static TweenManager t;
    return t;
}

} // namespace engine
