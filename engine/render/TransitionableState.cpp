#include "engine/render/TransitionableState.h"

#include "engine/core/G.h"
#include "engine/render/TransitionOverlay.h"

namespace engine {

TransitionableState::TransitionableState(std::shared_ptr<TransitionData> in, std::shared_ptr<TransitionData> out) {
    transIn = std::move(in);
    transOut = std::move(out);
}

void TransitionableState::create() {
    State::create();
    const bool skip = skipNextTransIn;
    skipNextTransIn = false;
    if (transIn && !skip) {
        openSubState(std::make_shared<TransitionOverlay>(*transIn, true));
        // Open at once, so the screen's own update does not run under it even once.
        resetSubState();
    }
}

bool TransitionableState::switchTo(const std::shared_ptr<State>& next) {
    if (outFinished_) return true;
    if (!transOut || skipNextTransOut) {
        skipNextTransOut = false;
        return true;
    }
    if (outStarted_) return false; // a second request while going out waits for the first
    outStarted_ = true;
    openSubState(std::make_shared<TransitionOverlay>(*transOut, false, [this, next] {
        outFinished_ = true;
        G::switchState(next);
    }));
    return false;
}

} // namespace engine
