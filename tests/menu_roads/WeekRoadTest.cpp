// Whole weeks and free-play songs played from the title through the menus with the driver's
// key scripts: every week with bot play back to the main menu, every free-play song started,
// a week's score stored by played notes, and a lost week's game over with its retry and Back.
// Each run plays in a game folder and a save of its own, so the runs go in parallel.
#include "driver/TitleRun.h"
#include "menus/StoryWeeks.h"

#include "engine/media/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Taps = std::vector<std::pair<double, std::string>>;

// Key taps (50 ms each) as a key script.
std::string script(const Taps& taps) {
    std::string text;
    for (const auto& [time, key] : taps)
        text += std::to_string(static_cast<long long>(time)) + " down " + key + "\n" +
            std::to_string(static_cast<long long>(time) + 50) + " up " + key + "\n";
    return text;
}

Taps operator+(Taps a, const Taps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// From the start to a menu: skip the intro and confirm at the title (the offline update check
// leads to the main menu), then the main menu's entries.
const Taps toStoryMenu = {{1500, "enter"}, {2500, "enter"}, {7000, "enter"}, {11000, "enter"}, {14000, "enter"}};
const Taps toCrossoverMenu = {{1500, "enter"}, {2500, "enter"}, {7000, "enter"}, {11000, "right"}, {11500, "enter"}};
const Taps toFreeplay = {{1500, "enter"}, {2500, "enter"}, {7000, "down"}, {7200, "enter"}, {11000, "enter"}};
// When the menus above have settled.
constexpr double menuReady = 17000;

// Down `rows` times on a menu from menuReady, then Accept, then Accept in the character select
// once its camera glide allows it. The second value is when the song screen opens, about.
Taps chooseAndStart(int rows) {
    Taps taps;
    double at = menuReady;
    for (int i = 0; i < rows; ++i, at += 300) taps.push_back({at, "down"});
    taps.push_back({at, "enter"});
    taps.push_back({at + 3500, "enter"});
    return taps;
}
constexpr double startedBy = menuReady + 22 * 300 + 6000;

// Taps of a key no screen binds, every 400 ms in a time range: the story dialogue boxes
// advance on any key, and the song ignores it.
Taps anyKey(double from, double to) {
    Taps taps;
    for (double at = from; at < to; at += 400) taps.push_back({at, "x"});
    return taps;
}

int count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

struct Week {
    bool crossover;
    int index;
};

std::string weekName(const ::testing::TestParamInfo<Week>& info) {
    return std::string(info.param.crossover ? "Crossover" : "Base") + std::to_string(info.param.index);
}

class WeekRoad : public ::testing::TestWithParam<Week> {};

TEST_P(WeekRoad, BotPlayPlaysTheWholeWeekAndEndsOnTheMainMenu) {
    const Week week = GetParam();
    const StoryWeek& table = (week.crossover ? StoryWeeks::crossover() : StoryWeeks::base())[week.index];
    Taps taps = (week.crossover ? toCrossoverMenu : toStoryMenu) + chooseAndStart(week.index);
    if (!week.crossover && week.index == 6) taps = taps + anyKey(startedBy - 4000, startedBy + 400000);
    const TitleRun run = runFromTitle(script(taps), "--option botplay=true --end-on MainMenuState");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "MainMenuState") << run.road();
    const std::string road = run.road();
    EXPECT_NE(road.find(week.crossover ? "StoryMenuState1 > CharacterState > PlayState"
                                       : "StoryMenuState > CharacterState > PlayState"),
              std::string::npos)
        << road;
    EXPECT_EQ(count(road, "PlayState"), static_cast<int>(table.songs.size())) << road;
    EXPECT_EQ(run.summary.get("songStarts").size(), table.songs.size());
    EXPECT_EQ(run.summary.get("gameOvers").size(), 0u);
    EXPECT_NE(run.output.find("BotPlay : true"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryWeek, WeekRoad,
                         ::testing::Values(Week{false, 0}, Week{false, 1}, Week{false, 2}, Week{false, 3},
                                           Week{false, 4}, Week{false, 5}, Week{false, 6}, Week{true, 0}, Week{true, 1},
                                           Week{true, 2}),
                         weekName);

TEST(WeekScore, ABotPlayedWeekUnlocksTheNextButStoresNoScore) {
    const TitleRun run =
        runFromTitle(script(toStoryMenu + chooseAndStart(1)), "--option botplay=true --end-on MainMenuState");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "MainMenuState");
    const engine::Dynamic unlocked = run.saved.get("weekUnlocked");
    ASSERT_EQ(unlocked.size(), 7u) << engine::Json::stringify(run.saved);
    for (std::size_t i = 0; i < unlocked.size(); ++i) EXPECT_TRUE(unlocked.at(i).asBool()) << i;
    const engine::Dynamic scores = run.saved.get("songScores");
    EXPECT_EQ(scores.get("week1").asInt(0), 0) << "bot play stores no week score";
    EXPECT_EQ(scores.get("Bopeebo").asInt(0), 0);
}

// The player notes of a chart of the generated tree: (strum time, lane, hold length), in time order.
std::vector<std::tuple<double, int, double>> playerNotes(const std::string& chart) {
    std::ifstream file(std::string(ZQ_SOURCE_DIR) + "/" + chart);
    std::stringstream text;
    text << file.rdbuf();
    const engine::Dynamic sections = engine::Json::parse(text.str()).value.get("song").get("notes");
    std::vector<std::tuple<double, int, double>> notes;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const bool mustHit = sections.at(s).get("mustHitSection").asBool();
        const engine::Dynamic list = sections.at(s).get("sectionNotes");
        for (std::size_t n = 0; n < list.size(); ++n) {
            const int lane = list.at(n).at(1).asInt();
            if ((lane < 4) == mustHit)
                notes.emplace_back(list.at(n).at(0).asNumber(), lane % 4, list.at(n).at(2).asNumber());
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

TEST(WeekScore, AWeekPlayedWithLaneKeysStoresItsWeekScore) {
    // Where the song starts on this road: a first run stops a little after it.
    const Taps road = toStoryMenu + chooseAndStart(0);
    const TitleRun first = runFromTitle(script(road), "--until " + std::to_string(startedBy + 4000));
    ASSERT_EQ(first.summary.get("songStarts").size(), 1u) << first.output;
    const double songStart = first.summary.get("songStarts").at(0).asNumber();

    std::string keys = script(road);
    static const char* lanes[] = {"left", "down", "up", "right"};
    for (const auto& [time, lane, hold] : playerNotes("assets/data/tutorial/tutorial.json")) {
        keys += std::to_string(static_cast<long long>(songStart + time)) + " down " + lanes[lane] + "\n";
        keys += std::to_string(static_cast<long long>(songStart + time + std::max(hold, 0.0) + 40)) + " up " +
            lanes[lane] + "\n";
    }
    const TitleRun run = runFromTitle(keys, "--end-on MainMenuState");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "MainMenuState") << run.road();
    EXPECT_EQ(run.summary.get("gameOvers").size(), 0u);
    EXPECT_GT(run.saved.get("songScores").get("week0").asInt(0), 0) << engine::Json::stringify(run.saved);
}

TEST(GameOverRoad, ALostWeekRetriesThenGoesBackToTheStoryMenu) {
    // No lane keys: the tutorial is lost. A first run finds when the game over opens.
    const Taps road = toStoryMenu + chooseAndStart(0);
    const std::string limit = "--until " + std::to_string(startedBy + 120000);
    const TitleRun lost = runFromTitle(script(road), limit);
    ASSERT_GE(lost.summary.get("gameOvers").size(), 1u) << lost.output;
    EXPECT_EQ(lost.summary.get("subState").asString(), "GameOverSubstate") << "play stays in the game over";
    const double death = lost.summary.get("gameOvers").at(0).asNumber();

    // Retry: the same song again from its start; it is lost the same way.
    const TitleRun retried = runFromTitle(script(road + Taps{{death + 1000, "enter"}}), limit);
    ASSERT_GE(retried.summary.get("gameOvers").size(), 2u) << retried.output;
    EXPECT_EQ(retried.summary.get("songStarts").size(), 2u);
    EXPECT_EQ(count(retried.road(), "PlayState"), 2) << retried.road();
    const double secondDeath = retried.summary.get("gameOvers").at(1).asNumber();

    // Back from the second game over.
    const TitleRun back = runFromTitle(script(road + Taps{{death + 1000, "enter"}, {secondDeath + 1000, "escape"}}),
                                       "--end-on StoryMenuState");
    EXPECT_EQ(back.screen(), "StoryMenuState") << back.road();
    EXPECT_EQ(count(back.road(), "PlayState"), 2) << back.road();
}

TEST(GameOverRoad, BackFromACrossoverWeekOpensTheBaseStoryMenu) {
    const Taps road = toCrossoverMenu + chooseAndStart(0);
    const TitleRun lost = runFromTitle(script(road), "--until " + std::to_string(startedBy + 150000));
    ASSERT_GE(lost.summary.get("gameOvers").size(), 1u) << lost.output;
    const double death = lost.summary.get("gameOvers").at(0).asNumber();
    const TitleRun back = runFromTitle(script(road + Taps{{death + 1000, "escape"}}), "--end-on StoryMenuState");
    EXPECT_EQ(back.screen(), "StoryMenuState") << back.road();
    EXPECT_NE(back.road().find("StoryMenuState1 > CharacterState > PlayState > StoryMenuState"), std::string::npos)
        << back.road();
}

class FreeplayRoad : public ::testing::TestWithParam<int> {};

TEST_P(FreeplayRoad, EverySongOfTheListStartsFromFreePlay) {
    const int row = GetParam();
    const TitleRun run =
        runFromTitle(script(toFreeplay + chooseAndStart(row)), "--until " + std::to_string(startedBy + 8000));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "PlayState") << run.road();
    EXPECT_NE(run.road().find("FreeplayState > CharacterState > PlayState"), std::string::npos) << run.road();
    EXPECT_EQ(run.summary.get("songStarts").size(), 1u) << run.output;
}

INSTANTIATE_TEST_SUITE_P(EveryRow, FreeplayRoad, ::testing::Range(0, 22));

} // namespace
