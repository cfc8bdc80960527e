#pragma once
// A state that plays its transitions: on create() it opens the coming-in overlay (unless
// State::skipNextTransIn is set, which is then cleared), and when asked to switch away it
// first plays the going-out overlay and switches once that has finished (unless
// State::skipNextTransOut is set, which is then cleared). Screens derive from this.
#include "engine/core/State.h"

namespace engine {

class TransitionableState : public State {
public:
    // Without arguments a state takes State::defaultTransIn / defaultTransOut as they are now.
    TransitionableState() = default;
    TransitionableState(std::shared_ptr<TransitionData> in, std::shared_ptr<TransitionData> out);

    // Opens the coming-in transition.
    void create() override;
    // Plays the going-out transition first; true once it has finished (or when there is none).
    bool switchTo(const std::shared_ptr<State>& next) override;

    // True while the going-out transition plays.
    bool transitioningOut() const { return outStarted_ && !outFinished_; }

private:
    bool outStarted_ = false;
    bool outFinished_ = false;
};

} // namespace engine
