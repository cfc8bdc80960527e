/*
 * Sets up a ToggleOption and overrides its toggled hook to trace the value.
 */
#include "options/BotPlay.h"

#include "engine/core/Trace.h"

BotPlay::BotPlay(std::string description)
    : ToggleOption(std::move(description), "botplay", "BotPlay on", "BotPlay off") {}

void BotPlay::toggled(bool value) { ZQ_TRACE(std::string("BotPlay : ") + (value ? "true" : "false")); }
