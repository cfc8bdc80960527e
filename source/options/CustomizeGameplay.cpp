/*
 * Replaces the current screen with a newly made layout editor on each press.
 */
#include "options/CustomizeGameplay.h"

#include "options/GameplayCustomizeState.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"

// An inherited member cannot be named in the initializer list.
CustomizeGameplay::CustomizeGameplay(std::string description) { this->description = std::move(description); }

bool CustomizeGameplay::press() {
    ZQ_TRACE("switch");
    engine::G::switchState(std::make_shared<GameplayCustomizeState>());
    return false;
}

std::string CustomizeGameplay::updateDisplay() { return "Customize Gameplay"; }
