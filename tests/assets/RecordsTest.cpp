// The content records and the asset tool's lists describe the same songs, stages and
// characters: a song's week and stage, the pictures each stage's scenery rows load, and the
// characters every generated chart names.
#include "characters/CharacterRecords.h"
#include "play/SongRecords.h"
#include "play/StageRecords.h"
#include "tools/assetgen/audio/SongCatalog.h"
#include "tools/assetgen/graphics/GraphicKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const assetgen::SongInfo* catalogSong(const SongRecord& record) {
    for (const assetgen::SongInfo& song : assetgen::songCatalog())
        if (SongRecords::find(song.songInChart()) == &record) return &song;
    return nullptr;
}

TEST(Records, EverySongRecordHasTheWeekAndStageOfItsGeneratedChart) {
    ASSERT_FALSE(SongRecords::all().empty());
    for (const SongRecord& record : SongRecords::all()) {
        SCOPED_TRACE(record.name);
        const assetgen::SongInfo* song = catalogSong(record);
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(record.week, song->week);
        EXPECT_EQ(record.stage, song->stage);
    }
}

TEST(Records, EveryChartNamesAStageAndCharactersThatHaveRecords) {
    for (const assetgen::SongInfo& song : assetgen::songCatalog()) {
        SCOPED_TRACE(song.name);
        EXPECT_EQ(StageRecords::forId(song.stage).id, song.stage);
        for (const char* name : {song.player1, song.player2, song.gfVersion}) {
            const CharacterRecord* record = CharacterRecords::find(name);
            ASSERT_NE(record, nullptr) << name;
            EXPECT_TRUE(record->hasEntry()) << name;
        }
        EXPECT_FALSE(CharacterRecords::find(song.player2)->iconCells.empty()) << song.player2;
    }
}

TEST(Records, EveryStageSceneryRowIsAPictureTheAssetToolWrites) {
    // A stage without a library of its own finds its pictures wherever the path rules look.
    std::set<std::string> written;
    for (const assetgen::keys::GraphicKey& key : assetgen::keys::graphicKeys()) {
        written.insert(key.library + ":" + key.key);
        written.insert(":" + key.key);
    }
    for (const StageRecord& stage : StageRecords::all()) {
        SCOPED_TRACE(stage.id);
        EXPECT_FALSE(stage.scenery.empty());
        for (const SceneryPiece& piece : stage.scenery) {
            // The city lights row stands for its five numbered windows.
            const std::string key = piece.key == "philly/win" ? piece.key + "0" : piece.key;
            EXPECT_TRUE(written.count(stage.library + ":" + key)) << key;
        }
    }
}

TEST(Records, NamesAreUniqueAndOnlyTheStageIdsOfTheTableAreKnown) {
    std::set<std::string> characters, stageIds, stageNames, songs;
    for (const CharacterRecord& r : CharacterRecords::all())
        EXPECT_TRUE(characters.insert(r.name()).second) << r.name();
    for (const StageRecord& r : StageRecords::all()) {
        EXPECT_TRUE(stageIds.insert(r.id).second) << r.id;
        EXPECT_TRUE(stageNames.insert(r.name).second) << r.name;
    }
    for (const SongRecord& r : SongRecords::all()) EXPECT_TRUE(songs.insert(r.name).second) << r.name;
    EXPECT_EQ(StageRecords::all().back().id, "stage");
    EXPECT_EQ(&StageRecords::forId("nowhere"), &StageRecords::all().back());
    EXPECT_EQ(CharacterRecords::crossoverPlayer().name(), "quillop");
}

} // namespace
