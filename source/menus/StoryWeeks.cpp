/*
 * Derives a week's chart folder from its first song; no songs give an empty string.
 */
#include "menus/StoryWeeks.h"

#include "frame/Paths.h"

std::string StoryWeeks::chartFolder(const StoryWeek& week) {
    return week.songs.empty() ? std::string() : Paths::songFolder(week.songs.front());
}
