// The driver's title mode: the game started as the binary starts it, played by key scripts at
// times since the start; each summary names the screen the run ended on.
#include "TitleRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// With an empty script nothing presses Enter, so the road holds a single screen and the summary's
// time equals the --until value.
TEST(TitleDriverTest, WithoutKeysTheRunStaysOnTheTitle) {
    const TitleRun run = runFromTitle("", "--until 500");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "TitleState") << run.output;
    EXPECT_EQ(run.road(), "TitleState");
    EXPECT_EQ(run.summary.get("subState").asString(), "none");
    EXPECT_DOUBLE_EQ(run.summary.get("time").asNumber(), 500);
    // 60 frames over 500 ms means the run advances at 120 frames per second of song time: 500 *
    // 120 / 1000 = 60.
    EXPECT_EQ(run.summary.get("frames").asInt(), 60);
}

// Light pixels in the top-left corner of a screenshot, where the frame-rate counter stands.
int lightPixelsInTheCorner(const std::string& path) {
    // Both failure paths return -1, so a picture that can't be read differs from one with no light
    // pixels, which gives 0.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return -1;
    // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, which the channel
    // indexes and the 4 bytes per pixel below depend on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the loaded one is freed before the null check and
    // is released on both paths.
    SDL_FreeSurface(loaded);
    if (!image) return -1;
    int light = 0;
    for (int y = 0; y < 20 && y < image->h; ++y)
        for (int x = 0; x < 100 && x < image->w; ++x) {
            // Rows are stepped by pitch, which counts bytes and may include padding. Pixel (3, 2)
            // starts at 2 * pitch + 12.
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            // The comparison adds 1 or 0. All three channels must exceed 200, so pure red (255, 0,
            // 0) doesn't count.
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    SDL_FreeSurface(image);
    return light;
}

TEST(TitleDriverTest, ScreenshotsShowTheFrameRateCounterOnlyWhenTheSaveAsksForIt) {
    // Half a second in, the title is still black: only the counter can light the corner.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "fps on" : "fps off (the default)");
        // The bool prints as 0 or 1, giving each pass its own picture, zq-fps-0.png or
        // zq-fps-1.png.
        const std::string shot = ::testing::TempDir() + "zq-fps-" + std::to_string(shown) + ".png";
        // A picture left from an earlier run would otherwise be measured if this run wrote none.
        // Removing a file that doesn't exist is no error.
        std::filesystem::remove(shot);
        // The first pass gives no fps option at all, so it checks the default and not an explicit
        // false.
        const TitleRun run =
            runFromTitle("", "--until 700 --screenshot 500=" + shot + (shown ? " --option fps=true" : ""));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const int light = lightPixelsInTheCorner(shot);
        // Stops here on -1, which would otherwise be reported below as a wrong pixel count.
        ASSERT_GE(light, 0) << "no screenshot at " << shot;
        if (shown)
            EXPECT_GT(light, 10);
        else
            EXPECT_EQ(light, 0);
        std::filesystem::remove(shot);
    }
}

TEST(TitleDriverTest, UnreadableScriptLinesAreTracedAndSkipped) {
    const TitleRun run = runFromTitle(
        "# a comment\n100 down enter\nsoon down enter\n200 sideways enter\n300 down nokey\n", "--until 400");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("key script line 3 skipped"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("key script line 4 skipped"), std::string::npos);
    EXPECT_NE(run.output.find("key script line 5 skipped"), std::string::npos);
    EXPECT_EQ(run.output.find("key script line 2 skipped"), std::string::npos);
}

} // namespace

namespace {

// Enter taps at the given times (ms since the start), one line pair each.
std::string taps(const std::vector<std::pair<double, std::string>>& keys) {
    // {1500, "enter"} becomes "1500 down enter" and "1550 up enter". Fractions of a millisecond
    // are cut off.
    std::string script;
    for (const auto& [time, key] : keys)
        script += std::to_string(static_cast<int>(time)) + " down " + key + "\n" +
            std::to_string(static_cast<int>(time) + 50) + " up " + key + "\n";
    return script;
}

// Skip the intro, confirm: the failed update check leads to the main menu at about 5.3 s.
const std::vector<std::pair<double, std::string>> toMainMenu = {{1500, "enter"}, {2500, "enter"}};

// The first list is taken by value, so toMainMenu stays unchanged for the other tests. The keys
// are appended without sorting, so later times belong in the second list.
std::vector<std::pair<double, std::string>> then(std::vector<std::pair<double, std::string>> keys,
                                                 const std::vector<std::pair<double, std::string>>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST(TitleDriverTest, EnterTwiceReachesTheMainMenu) {
    const TitleRun run = runFromTitle(taps(toMainMenu), "--until 8000");
    EXPECT_EQ(run.screen(), "MainMenuState") << run.output;
    EXPECT_EQ(run.road(), "TitleState > MainMenuState");
}

TEST(TitleDriverTest, AGamepadsStartReachesTheMainMenu) {
    const TitleRun run = runFromTitle(taps({{1500, "pad:start"}, {2500, "pad:start"}}), "--until 8000");
    EXPECT_EQ(run.screen(), "MainMenuState") << run.output;
}

TEST(TitleDriverTest, HoldingRightOnTheMainMenuOpensTheCredits) {
    // The hold lasts 500 ms, so its lines are written out: taps always releases after 50 ms.
    const TitleRun run = runFromTitle(taps(toMainMenu) + "7000 down right\n7500 up right\n", "--until 9000");
    EXPECT_EQ(run.screen(), "OutdatedSubState") << run.output;
    EXPECT_EQ(run.road(), "TitleState > MainMenuState > OutdatedSubState");
}

TEST(TitleDriverTest, StoryModeOpensTheGameSelect) {
    const TitleRun run = runFromTitle(taps(then(toMainMenu, {{7000, "enter"}})), "--until 10500");
    EXPECT_EQ(run.screen(), "SelectState") << run.output;
}

TEST(TitleDriverTest, TheBaseGameGoesThroughItsNoticeToTheStoryMenu) {
    // The Enter at 7000 opens the game select, the one at 11000 takes its first choice and the one
    // at 14000 leaves the notice.
    const TitleRun run =
        runFromTitle(taps(then(toMainMenu, {{7000, "enter"}, {11000, "enter"}, {14000, "enter"}})), "--until 16500");
    EXPECT_EQ(run.screen(), "StoryMenuState") << run.output;
    EXPECT_EQ(run.road(), "TitleState > MainMenuState > SelectState > DisclaimerState > StoryMenuState");
}

TEST(TitleDriverTest, TheCrossoverGameGoesToItsStoryMenu) {
    // Right moves the choice before Enter takes it. This road has no notice, so one Enter fewer is
    // needed.
    const TitleRun run =
        runFromTitle(taps(then(toMainMenu, {{7000, "enter"}, {11000, "right"}, {11500, "enter"}})), "--until 14000");
    EXPECT_EQ(run.screen(), "StoryMenuState1") << run.output;
    EXPECT_EQ(run.road(), "TitleState > MainMenuState > SelectState > StoryMenuState1");
}

TEST(TitleDriverTest, FreePlayGoesThroughItsNotice) {
    const TitleRun run =
        runFromTitle(taps(then(toMainMenu, {{7000, "down"}, {7200, "enter"}, {11000, "enter"}})), "--until 13000");
    EXPECT_EQ(run.screen(), "FreeplayState") << run.output;
    EXPECT_EQ(run.road(), "TitleState > MainMenuState > DisclaimerStateTwo > FreeplayState");
}

} // namespace

namespace {

// Main menu, free play through its notice, and a song chosen at 13 s: the character select.
const std::vector<std::pair<double, std::string>> toCharacterSelect =
    then(toMainMenu, {{7000, "down"}, {7200, "enter"}, {11000, "enter"}, {13000, "enter"}});

TEST(TitleDriverTest, AChosenSongOpensTheCharacterSelectWhoseBackReturnsToItsMenu) {
    // The road matters here: the final screen alone would also be FreeplayState if the character
    // select had never opened.
    const TitleRun run = runFromTitle(taps(then(toCharacterSelect, {{16000, "escape"}})), "--until 18500");
    EXPECT_EQ(run.screen(), "FreeplayState") << run.output;
    EXPECT_EQ(run.road(),
              "TitleState > MainMenuState > DisclaimerStateTwo > FreeplayState > CharacterState > FreeplayState");
}

TEST(TitleDriverTest, TheCharacterSelectsAcceptStartsTheSong) {
    const TitleRun run = runFromTitle(taps(then(toCharacterSelect, {{16000, "enter"}})), "--until 18500");
    EXPECT_EQ(run.screen(), "PlayState") << run.output;
    EXPECT_EQ(run.road(),
              "TitleState > MainMenuState > DisclaimerStateTwo > FreeplayState > CharacterState > PlayState");
}

} // namespace
