#pragma once
// The best score of every song and story week per difficulty. The table lives in memory and
// is written to the save key "songScores" (and flushed) whenever an entry changes. A score key
// is the song name (or "week" + number) followed by "-easy", nothing or "-hard".
#include "engine/media/Dynamic.h"

#include <string>

class Highscore {
public:
    // Score key to score; after load() the same record as the save key "songScores".
    static inline engine::Dynamic songScores = engine::Dynamic::object();

    // The score key of a song at a difficulty: "-easy" for 0, "-hard" for 2, nothing otherwise.
    static std::string formatSong(const std::string& song, int diff);
    // The stored score; a song never scored is stored as 0 first.
    static int getScore(const std::string& song, int diff);
    static int getWeekScore(int week, int diff);
    // Takes the table from the save object when it holds one.
    static void load();
    // Keep-the-best stores; refused in bot play. A stored entry that is not a number counts as absent.
    static void saveScore(const std::string& song, int score = 0, int diff = 0);
    static void saveWeekScore(int week = 1, int score = 0, int diff = 0);
    // Stores the entry, copies the table into the save and flushes.
    static void setScore(const std::string& key, int score);

private:
    static int readScore(const std::string& key);
    // Posts to the portal boards of that name, then keeps the better score unless in bot play.
    static void storeBest(const std::string& key, const std::string& boardName, int score);
};
