/*
 * Keeps one score table in memory and mirrors it to the save. Results of songs and weeks pass
 * through storeBest(), which decides whether a score counts, while setScore() writes without
 * comparing. load() has to run before the first read or store, since setScore() replaces the saved
 * table with the one in memory.
 */
#include "frame/Highscore.h"

#include "frame/NGio.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

std::string Highscore::formatSong(const std::string& song, int diff) {
    if (diff == 0) return song + "-easy";
    if (diff == 2) return song + "-hard";
    return song;
}

int Highscore::readScore(const std::string& key) {
    // Reading a missing score therefore writes and flushes the save.
    if (!songScores.has(key)) setScore(key, 0);
    return songScores.get(key).asInt();
}

int Highscore::getScore(const std::string& song, int diff) { return readScore(formatSong(song, diff)); }

int Highscore::getWeekScore(int week, int diff) { return readScore(formatSong("week" + std::to_string(week), diff)); }

void Highscore::load() {
    const engine::Dynamic saved = engine::G::save().data.get("songScores");
    if (saved.isNull()) return;
    if (!saved.isObject()) {
        ZQ_TRACE("the saved score table is not a table; keeping the scores in memory");
        return;
    }
    songScores = saved;
}

void Highscore::saveScore(const std::string& song, int score, int diff) {
    storeBest(formatSong(song, diff), song, score);
}

void Highscore::saveWeekScore(int week, int score, int diff) {
    storeBest(formatSong("week" + std::to_string(week), diff), "Week " + std::to_string(week), score);
}

void Highscore::storeBest(const std::string& key, const std::string& boardName, int score) {
    // The board name carries no difficulty, unlike the key. The call comes before the comparison,
    // so a score below the stored best is passed on too.
    NGio::postScore(score, boardName);
    if (engine::G::save().data.get("botplay").asBool()) {
        ZQ_TRACE("BotPlay detected. Score saving is disabled.");
        return;
    }
    const engine::Dynamic stored = songScores.get(key);
    // Ties keep the stored entry: with 5000 stored, 5000 returns here and 5200 is written.
    if (stored.isNumber() && stored.asNumber() >= score) return;
    setScore(key, score);
}

void Highscore::setScore(const std::string& key, int score) {
    songScores.set(key, score);
    engine::Save& save = engine::G::save();
    save.data.set("songScores", songScores);
    save.flush();
}
