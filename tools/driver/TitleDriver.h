#pragma once
// The driver's title mode: starts the game as the binary does (start-up, title, menus) through
// MenuRunner, presses the keys of a key script at times since the start, writes screenshots at
// times since the start and gives the screen the run ended on. The run's player options
// (bot play, distractions, character) are set after the title has bound the save.
#include "DriverOptions.h"

#include <string>

class TitleDriver {
public:
    explicit TitleDriver(DriverOptions options);

    // Runs to options.until ms since the start (by default 3 s after the last key or
    // screenshot), until options.endOn is current after the last key, or to the frame limit;
    // returns the summary as JSON:
    // {"screen", "subState", "screens", "songStarts", "gameOvers", "frames", "time", "wallTime"},
    // where screen names the screen current at the end ("MainMenuState"), subState its open
    // overlay ("none"), screens every screen that became current in order, songStarts and
    // gameOvers the ms since the start at which each song's music started and each game-over
    // overlay opened, and time the ms since the start; when a song screen ran, also
    // songsPlayed and the last song's score, misses, notesHit and accuracy.
    std::string run();

private:
    DriverOptions options_;
};
