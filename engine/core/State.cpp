/*
 * Runs a screen and its overlay. Open and close only record a request, which tryUpdate carries out
 * through resetSubState between the state's own update and the overlay's, so an overlay is never
 * swapped in the middle of either.
 */
#include "engine/core/State.h"

#include "engine/core/SubState.h"

namespace engine {

std::shared_ptr<TransitionData> State::defaultTransIn;
std::shared_ptr<TransitionData> State::defaultTransOut;
bool State::skipNextTransIn = false;
bool State::skipNextTransOut = false;

State::State() : transIn(defaultTransIn), transOut(defaultTransOut) {}

State::~State() = default;

void State::create() {}

bool State::switchTo(const std::shared_ptr<State>&) { return true; }

// A later request before the reset replaces this one.
void State::openSubState(std::shared_ptr<SubState> sub) {
    requestSubStateReset_ = true;
    requestedSubState_ = std::move(sub);
}

void State::closeSubState() {
    requestSubStateReset_ = true;
    requestedSubState_ = nullptr;
}

void State::resetSubState() {
    // Cleared before any callback runs, so a request made inside one survives until the next
    // tryUpdate.
    requestSubStateReset_ = false;
    std::shared_ptr<SubState> next = std::move(requestedSubState_);
    requestedSubState_ = nullptr;
    // Covers reopening the current overlay and closing when none is open; no callbacks run.
    if (subState_ == next) return;
    if (std::shared_ptr<SubState> old = std::move(subState_)) {
        subState_ = nullptr;
        old->parent_ = nullptr;
        if (old->closeCallback) old->closeCallback();
        if (destroySubStates) old->destroy();
    }
    subState_ = std::move(next);
    if (!subState_) return;
    subState_->parent_ = this;
    // An overlay kept by destroySubStates = false can reopen without being created again.
    if (!subState_->created_) {
        subState_->created_ = true;
        subState_->create();
    }
    if (subState_->openCallback) subState_->openCallback();
}

void State::tryUpdate(double elapsed) {
    if (persistentUpdate || !subState_) update(elapsed);
    if (requestSubStateReset_) resetSubState();
    if (std::shared_ptr<SubState> sub = subState_) sub->tryUpdate(elapsed);
}

void State::tryDraw() {
    if (persistentDraw || !subState_) draw();
    if (std::shared_ptr<SubState> sub = subState_) sub->tryDraw();
}

// The open overlay is destroyed whatever destroySubStates says, and its closeCallback is not
// called.
void State::destroy() {
    if (std::shared_ptr<SubState> sub = std::move(subState_)) {
        subState_ = nullptr;
        sub->parent_ = nullptr;
        sub->destroy();
    }
    requestedSubState_ = nullptr;
    Group::destroy();
}

} // namespace engine
