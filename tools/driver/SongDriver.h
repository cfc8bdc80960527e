#pragma once
// One headless run of the driver: starts up as the game does (the player's save and mods), lays
// the run's settings over the save for the run only, sets the song context the menus would set
// (chart, mode, difficulty, week, player), plays it through SongRunner at a fixed frame rate,
// writes the requested screenshots through a hidden window, and gives the run's summary as JSON.
#include "DriverOptions.h"

#include <memory>
#include <string>

class SongDriver {
public:
    explicit SongDriver(DriverOptions options);
    ~SongDriver();

    // Makes the song context ready; false with a reason when the chart or replay cannot be used.
    bool setUp(std::string& error);
    // Plays until the song screens are left or the frame limit; returns the summary as JSON:
    // {"song", "difficulty", "score", "misses", "ratings": {"sick", "good", "bad", "shit"},
    //  "accuracy", "health", "combo", "notesHit", "songsPlayed", "songEnd", "frames",
    //  "shots": [{"path", "songTime"}], "wallTime"}
    // where songEnd names the screen play went to ("GameOverSubstate" when the player died, "none"
    // when the frame limit stopped it), shots lists the pictures taken with the song time each
    // shows (null when the run ended before it was drawn), and wallTime is in seconds.
    std::string run();

private:
    // The game's start-up and the run's save overrides.
    void startUp() const;
    int weekOf(const std::string& song) const;

    DriverOptions options_;
};
