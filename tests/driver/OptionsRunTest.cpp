// One run of the driver from the title through the options with the committed key-and-mouse
// script: every toggle twice, every value entry to its limits and back, J bound to the left lane
// (Space refused), the rating dragged in the layout editor, then the first row of the replay list,
// a replay recorded by an earlier driver run. Its song must score as the driver's own replay
// playback of that file, and the save must hold what the script chose.
#include "support/GameFolder.h"

#include "engine/media/Json.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

using testgame::DriverRun;
using testgame::GameFolder;
using testgame::runDriver;

TEST(OptionsRun, TheScriptedRunThroughTheOptionsLeavesItsChoicesAndPlaysTheRecordedReplay) {
    // A game folder that sees the game's assets but has a replay folder and a save of its own.
    const fs::path repository = ZQ_SOURCE_DIR;
    const GameFolder folder;

    const DriverRun recorded = runDriver(folder, "--song Bopeebo --difficulty easy --botplay");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    std::vector<fs::path> replays;
    for (const auto& entry : fs::directory_iterator(folder.replays())) replays.push_back(entry.path());
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0].filename().string().rfind("replay-Bopeebo-time", 0), 0u);
    fs::remove_all(folder.dataHome());

    const DriverRun playback = runDriver(folder, "--replay '" + replays[0].string() + "'");
    ASSERT_EQ(playback.exitCode, 0) << playback.output;
    ASSERT_GT(playback.summary.get("notesHit").asInt(), 0);
    fs::remove_all(folder.dataHome());

    const std::string keys = (repository / "tests" / "driver" / "options-run.keys").string();
    const DriverRun run = runDriver(folder, "--from-title --input '" + keys + "' --until 125000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::Dynamic& summary = run.summary;
    std::string road;
    for (std::size_t i = 0; i < summary.get("screens").size(); ++i)
        road += (i ? " > " : "") + summary.get("screens").at(i).asString();
    EXPECT_NE(road.find("OptionsMenu > GameplayCustomizeState > OptionsMenu > LoadReplayState > PlayState"),
              std::string::npos)
        << road;
    EXPECT_EQ(summary.get("songsPlayed").asInt(), 1) << road;
    EXPECT_EQ(summary.get("score").asInt(), playback.summary.get("score").asInt());
    EXPECT_EQ(summary.get("notesHit").asInt(), playback.summary.get("notesHit").asInt());
    EXPECT_EQ(summary.get("misses").asInt(), playback.summary.get("misses").asInt());
    EXPECT_NE(run.output.find("the key \"SPACE\" cannot be bound to LEFT"), std::string::npos);
    EXPECT_NE(run.output.find("BotPlay : true"), std::string::npos);
    EXPECT_NE(run.output.find("BotPlay : false"), std::string::npos);

    const engine::Dynamic save = folder.save();
    ASSERT_TRUE(save.isObject()) << folder.read("data/tamberlow/zemtor.json");
    EXPECT_EQ(save.get("leftBind").asString(), "J");
    EXPECT_EQ(save.get("downBind").asString(), "S");
    EXPECT_EQ(save.get("upBind").asString(), "W");
    EXPECT_EQ(save.get("rightBind").asString(), "D");
    EXPECT_TRUE(save.get("changedHit").asBool());
    EXPECT_EQ(save.get("changedHitX").asNumber(), 500 - 485 / 2.0);
    EXPECT_EQ(save.get("changedHitY").asNumber(), 330 - 209);
    const std::pair<const char*, bool> toggles[] = {
        {"downscroll", false},  {"ghost", true},         {"resetButton", false},
        {"distractions", true}, {"fpsRain", false},      {"accuracyDisplay", true},
        {"npsDisplay", false},  {"songPosition", false}, {"cpuStrums", false},
        {"fps", false},         {"flashing", true},      {"watermark", true},
        {"botplay", false},
    };
    for (const auto& [key, value] : toggles) {
        EXPECT_TRUE(save.get(key).isBool()) << key;
        EXPECT_EQ(save.get(key).asBool(), value) << key;
    }
    EXPECT_EQ(save.get("accuracyMod").asNumber(), 1);
    EXPECT_EQ(save.get("frames").asNumber(), 10);
    EXPECT_EQ(save.get("fpsCap").asNumber(), 120);
    EXPECT_EQ(save.get("scrollSpeed"), engine::Dynamic(1));
    EXPECT_EQ(save.get("offset").asNumber(), 0);
}
