#pragma once
// A screen: a group of everything it shows, created when it becomes current and destroyed when
// the game switches away from it. A state may have one open sub-state (an overlay): opening or
// closing is a request carried out after this state's update in the same frame, through the
// overridable openSubState / closeSubState. While a sub-state is open the state itself is
// updated only when persistentUpdate is set and drawn only when persistentDraw is set.
#include "engine/core/TransitionData.h"
#include "engine/core/TypedGroup.h"

#include <memory>

namespace engine {

class SubState;

class State : public Group {
public:
    State();
    ~State() override;

    // Keep updating while a sub-state is open (default false).
    bool persistentUpdate = false;
    // Keep drawing while a sub-state is open (default true).
    bool persistentDraw = true;
    // Destroy a sub-state when it closes (default true).
    bool destroySubStates = true;

    // Transitions when this screen comes in and goes out; null for none. A new state copies
    // the defaults below as they are at its construction.
    std::shared_ptr<TransitionData> transIn;
    std::shared_ptr<TransitionData> transOut;
    static std::shared_ptr<TransitionData> defaultTransIn;
    static std::shared_ptr<TransitionData> defaultTransOut;
    // Skip the next screen's in / out transition once.
    static bool skipNextTransIn;
    static bool skipNextTransOut;

    // Called once when the state becomes current (after the previous one was destroyed).
    virtual void create();
    // Asked before switching away to `next`; returning false refuses (or defers) the switch.
    virtual bool switchTo(const std::shared_ptr<State>& next);

    // Requests an overlay; it opens after this state's update this frame (or the next frame when
    // requested from outside an update). Overridable: call the base to open.
    virtual void openSubState(std::shared_ptr<SubState> subState);
    // Requests closing the open overlay. Overridable: call the base to close.
    virtual void closeSubState();
    // The open overlay; null when none.
    const std::shared_ptr<SubState>& subState() const { return subState_; }

    // One frame: this state's update (when no overlay blocks it), pending overlay changes,
    // then the overlay's own tryUpdate.
    void tryUpdate(double elapsed);
    // This state's draw (when no overlay hides it), then the overlay's tryDraw.
    void tryDraw();
    // Carries out a requested overlay change now.
    void resetSubState();

    void destroy() override;

private:
    std::shared_ptr<SubState> subState_;
    std::shared_ptr<SubState> requestedSubState_;
    bool requestSubStateReset_ = false;
};

} // namespace engine
