/*
 * Names free play as the screen that comes after this notice, built anew on each call, and leaves
 * the rest to the base class.
 */
#include "menus/DisclaimerStateTwo.h"

#include "menus/FreeplayState.h"

#include "engine/core/Reflection.h"

DisclaimerStateTwo::DisclaimerStateTwo(std::shared_ptr<engine::TransitionData> transIn,
                                       std::shared_ptr<engine::TransitionData> transOut)
    : NoticeScreen(std::move(transIn), std::move(transOut)) {}

std::shared_ptr<engine::State> DisclaimerStateTwo::target() const { return std::make_shared<FreeplayState>(); }

namespace {

// The bool exists only so that its initialiser performs the registration.
const bool declared = [] {
    engine::Reflection::declare<DisclaimerStateTwo>("DisclaimerStateTwo", "MusicBeatState")
        .field("colorRotation", &DisclaimerStateTwo::colorRotation);
    return true;
}();

} // namespace
