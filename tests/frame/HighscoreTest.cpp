/*
 * Checks the score table that Highscore keeps by song or week and difficulty, and when it reaches
 * the disk. save() is the live store and storedSave() shows what has been written out, so a value
 * found in the second proves a flush. After load() a score set through Highscore must also show in
 * the save's own table.
 */
#include "FrameFixture.h"

namespace {

using engine::Dynamic;

class HighscoreTest : public FrameFixture {};

TEST_F(HighscoreTest, ScoreKeys) {
    struct Case {
        const char* song;
        int diff;
        const char* key;
    };
    // Difficulty 0 and 2 add a suffix, while 1, 7 and -1 all share the plain key.
    for (const Case& c : {Case{"Bopeebo", 2, "Bopeebo-hard"}, Case{"Dad Battle", 0, "Dad Battle-easy"},
                          Case{"Bopeebo", 1, "Bopeebo"}, Case{"Bopeebo", 7, "Bopeebo"}, Case{"Bopeebo", -1, "Bopeebo"}})
        EXPECT_EQ(Highscore::formatSong(c.song, c.diff), c.key);
}

TEST_F(HighscoreTest, UnknownSongStoresZeroAndFlushes) {
    // Reading a missing score is itself a write: the zero is put into the table and flushed.
    EXPECT_EQ(Highscore::getScore("Fresh", 1), 0);
    EXPECT_EQ(Highscore::getWeekScore(3, 0), 0);
    const Dynamic stored = storedSave().get("songScores");
    EXPECT_EQ(stored.get("Fresh"), Dynamic(0));
    EXPECT_EQ(stored.get("week3-easy"), Dynamic(0));
}

TEST_F(HighscoreTest, KeepsTheBest) {
    Highscore::saveScore("Bopeebo", 5000, 2);
    EXPECT_EQ(storedSave().get("songScores").get("Bopeebo-hard"), Dynamic(5000));

    // Equal and lower scores write nothing: an unflushed change stays off the disk.
    save().data.set("marker", true);
    Highscore::saveScore("Bopeebo", 5000, 2);
    Highscore::saveScore("Bopeebo", 100, 2);
    EXPECT_TRUE(storedSave().get("marker").isNull());
    EXPECT_EQ(Highscore::getScore("Bopeebo", 2), 5000);

    Highscore::saveScore("Bopeebo", 7000, 2);
    EXPECT_EQ(storedSave().get("songScores").get("Bopeebo-hard"), Dynamic(7000));

    // The default arguments amount to week 1, score 0 and difficulty 0.
    Highscore::saveWeekScore();
    EXPECT_EQ(Highscore::songScores.get("week1-easy"), Dynamic(0));
    Highscore::saveWeekScore(2, 900, 1);
    EXPECT_EQ(Highscore::getWeekScore(2, 1), 900);
}

TEST_F(HighscoreTest, BotPlayRefuses) {
    save().data.set("botplay", true);
    Highscore::saveScore("Bopeebo", 5000, 1);
    Highscore::saveWeekScore(1, 5000, 1);
    // Asked through has(), because getScore() would add the missing key with a zero.
    EXPECT_FALSE(Highscore::songScores.has("Bopeebo"));
    EXPECT_FALSE(Highscore::songScores.has("week1"));
    EXPECT_EQ(tracedCount("BotPlay detected. Score saving is disabled."), 2);
}

TEST_F(HighscoreTest, DamagedEntryDoesNotBlockNewBest) {
    Dynamic damaged = Dynamic::object();
    damaged.set("Bopeebo", "lots");
    damaged.set("Fresh", nullptr);
    save().data.set("songScores", damaged);
    Highscore::load();
    // A string or a null in the table does not count as a score to beat, so even 10 replaces it.
    Highscore::saveScore("Bopeebo", 10, 1);
    Highscore::saveScore("Fresh", 20, 1);
    EXPECT_EQ(Highscore::getScore("Bopeebo", 1), 10);
    EXPECT_EQ(Highscore::getScore("Fresh", 1), 20);
}

TEST_F(HighscoreTest, LoadSharesTheSavedTable) {
    Highscore::load();
    EXPECT_EQ(Highscore::songScores.objectData()->size(), 0u) << "no table in the save keeps the empty one";

    Dynamic saved = Dynamic::object();
    saved.set("Tutorial", 300);
    save().data.set("songScores", saved);
    Highscore::load();
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), 300);
    Highscore::setScore("Tutorial", 400);
    EXPECT_EQ(save().data.get("songScores").get("Tutorial"), Dynamic(400));

    save().data.set("songScores", "not a table");
    // A saved value that is not a table is ignored: the table loaded before stays in use, still
    // with 400.
    Highscore::load();
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), 400);
}

} // namespace
