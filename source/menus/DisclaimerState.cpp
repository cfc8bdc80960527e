/*
 * Names the story menu as the screen that comes after this notice, built anew on each call, and
 * leaves the rest to the base class.
 */
#include "menus/DisclaimerState.h"

#include "menus/StoryMenuState.h"

#include "engine/core/Reflection.h"

DisclaimerState::DisclaimerState(std::shared_ptr<engine::TransitionData> transIn,
                                 std::shared_ptr<engine::TransitionData> transOut)
    : NoticeScreen(std::move(transIn), std::move(transOut)) {}

std::shared_ptr<engine::State> DisclaimerState::target() const { return std::make_shared<StoryMenuState>(); }

namespace {

// The bool exists only so that its initialiser performs the registration.
const bool declared = [] {
    engine::Reflection::declare<DisclaimerState>("DisclaimerState", "MusicBeatState")
        .field("colorRotation", &DisclaimerState::colorRotation);
    return true;
}();

} // namespace
