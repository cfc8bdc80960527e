// The song context: which finished runs may store a score.
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SongContext, OnlyValidChartsPlayedByThePlayerStoreScores)
{
    struct Case {
        bool song;
        bool validScore;
        bool loadRep;
        bool stores;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, true, true, false}, // a replay's automatic hits
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        FreshSong fresh;
        if (c.song) {
            PlayState::SONG = std::make_shared<SongData>();
            PlayState::SONG->validScore = c.validScore;
        }
        PlayState::loadRep = c.loadRep;
        EXPECT_EQ(PlayState::mayStoreScore(), c.stores) << c.song << c.validScore << c.loadRep;
    }
}

} // namespace
