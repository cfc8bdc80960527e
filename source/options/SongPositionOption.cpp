/*
 * Hands its save key and the two row texts to ToggleOption.
 */
#include "options/SongPositionOption.h"

SongPositionOption::SongPositionOption(std::string description)
    : ToggleOption(std::move(description), "songPosition", "Song Position on", "Song Position off") {}
