/*
 * Opens a new replay list screen on Accept and keeps a fixed row text.
 */
#include "options/ReplayOption.h"

#include "options/LoadReplayState.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"

ReplayOption::ReplayOption(std::string description) { this->description = std::move(description); }

bool ReplayOption::press() {
    ZQ_TRACE("switch");
    engine::G::switchState(std::make_shared<LoadReplayState>());
    // No row to rebuild, as the text is constant.
    return false;
}

std::string ReplayOption::updateDisplay() { return "Load replays"; }
