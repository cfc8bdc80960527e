// The song context: one reset for all of it, the song screen's names refer to it, and which
// finished runs may store a score.
#include "TestSupport.h"
#include "play/Replay.h"

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <gtest/gtest.h>

namespace {

// Sets the members through PlayState's names to values other than their fresh ones, then looks at
// them through the context and through reflection. A member that was copied instead of shared, or
// left out of the reset, shows up as a stale value.
TEST(SongContext, ResetPutsEveryMemberBackAndTheScreensNamesShareIt) {
    // Registers the names that the reflection calls below look up.
    PlayState::declareNames();
    SongContext& context = SongContext::current;
    PlayState::SONG = std::make_shared<SongData>();
    PlayState::isStoryMode = true;
    PlayState::storyDifficulty = 2;
    PlayState::storyWeek = 4;
    PlayState::storyPlaylist = {"Milf", "Satin-Panties"};
    PlayState::campaignScore = 1200;
    PlayState::loadRep = true;
    PlayState::rep = std::make_shared<Replay>("na");
    PlayState::offsetTesting = true;
    PlayState::songOffset = 12;
    PlayState::prevCamFollow = std::make_shared<engine::Object>();
    PlayState::sicks = PlayState::goods = PlayState::bads = PlayState::shits = PlayState::misses = 3;
    PlayState::curStage = "limo";
    EXPECT_EQ(context.SONG, PlayState::SONG);
    EXPECT_EQ(context.storyPlaylist.size(), 2u);
    EXPECT_EQ(context.misses, 3);
    EXPECT_EQ(engine::Reflection::getStatic("PlayState", "storyWeek").asInt(), 4);
    // The write goes the other way round: a value set by name through reflection must arrive in
    // the context.
    EXPECT_TRUE(engine::Reflection::setStatic("PlayState", "campaignScore", engine::Value(50)));
    EXPECT_EQ(context.campaignScore, 50);

    context.reset();
    EXPECT_FALSE(PlayState::SONG);
    EXPECT_FALSE(PlayState::isStoryMode);
    // The fresh difficulty is 1, not 0, unlike the other numbers here.
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_TRUE(PlayState::storyPlaylist.empty());
    EXPECT_EQ(PlayState::campaignScore, 0);
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_FALSE(PlayState::rep);
    EXPECT_FALSE(PlayState::offsetTesting);
    EXPECT_EQ(PlayState::songOffset, 0);
    EXPECT_FALSE(PlayState::prevCamFollow);
    EXPECT_EQ(PlayState::sicks + PlayState::goods + PlayState::bads + PlayState::shits + PlayState::misses, 0);
    EXPECT_TRUE(PlayState::curStage.empty());
    // The registered name still reads the live member after the reset, not the 2 it held before.
    EXPECT_EQ(engine::Reflection::getStatic("PlayState", "storyDifficulty").asInt(), 1);
}

TEST(SongContext, OnlyValidChartsPlayedByThePlayerStoreScores) {
    struct Case {
        bool song;
        bool validScore;
        bool loadRep;
        bool stores;
    };
    // Three conditions must hold together: a chart is set, it is marked valid, and the run is not
    // a replay. Each of the last three rows breaks one of them.
    const Case cases[] = {
        {true, true, false, true},
        {true, true, true, false}, // a replay's automatic hits
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        // Resets the context for each case, so the row without a song has a null SONG instead of
        // the chart of the row before. Its validScore is then not applied to anything.
        FreshSong fresh;
        if (c.song) {
            PlayState::SONG = std::make_shared<SongData>();
            PlayState::SONG->validScore = c.validScore;
        }
        PlayState::loadRep = c.loadRep;
        // The three flags print as digits in the order song, validScore, loadRep: a failure on the
        // replay row reads 111.
        EXPECT_EQ(SongContext::current.mayStoreScore(), c.stores) << c.song << c.validScore << c.loadRep;
    }
}

} // namespace
