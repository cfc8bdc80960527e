/*
 * Forwards a widget's action to the current state, and drops it when that state is not a
 * UIEventSink.
 */
#include "engine/ui/UIEvents.h"

#include "engine/core/G.h"
#include "engine/core/State.h"

namespace engine {

const void* UIEvents::keyboardOwner = nullptr;
const void* UIEvents::mouseOwner = nullptr;

void UIEvents::dispatch(const std::string& id, Basic* sender) {
    const std::shared_ptr<State> state = G::state();
    if (auto* sink = dynamic_cast<UIEventSink*>(state.get())) sink->getEvent(id, sender);
}

} // namespace engine
