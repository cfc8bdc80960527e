/*
 * Takes songs to the end of their instrumental and checks what follows: the saved scores, the next
 * song of a story week, the unlocked week and the menu that is returned to. Tests hit two notes by
 * hand and then move the music close to its end, because the song ends when the music completes.
 * The story state is static (isStoryMode, storyPlaylist, campaignScore, weekUnlocked) and is set
 * before the runner is created.
 */
#include "SongFixture.h"
#include "frame/Conductor.h"
#include "frame/Highscore.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"

#include "engine/media/Json.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Bar.h"

#include <fstream>
#include <map>

namespace {

using SongEnd = SongFixture;

// Hits the notes at 1000 and 2000 and lets the others pass, enough to give the first song a score
// above 0.
std::vector<SongRunner::KeyEvent> hitFirstNotes() {
    return {{1005, 0, true}, {1055, 0, false}, {2005, 1, true}, {2055, 1, false}};
}

// Runs the week: the fixture song played by hand, then every later song taken straight to the
// end of its instrumental. Returns each song screen's final score, in play order.
std::vector<int> playWeek(SongRunner& runner) {
    std::vector<int> scores;
    PlayState* last = nullptr;
    // A change of address marks a new screen and opens a new entry, which is overwritten each
    // frame, so the last value written is the final score. The callback refers to locals of this
    // function, so the runner must not be stepped after it returns.
    runner.onFrame = [&](PlayState& screen) {
        if (&screen != last) {
            scores.push_back(0);
            last = &screen;
        }
        scores.back() = screen.judgement.songScore;
    };
    runner.keys = hitFirstNotes();
    // Ends when step() reports that play is over; the frame limit, 200 seconds at 100 frames a
    // second, stops a week that never ends.
    for (int frame = 0; frame < 20000 && runner.step(); ++frame) {
        PlayState& screen = *runner.screen();
        // The first song is left alone until 2500 so that both scripted hits are judged. Later
        // songs have no keys and are cut short as soon as they start.
        const bool late = scores.size() > 1 || Conductor::songPosition > 2500;
        engine::Sound* music = engine::G::sound().music.get();
        // The limit of 100 ms before the end makes the jump happen once: after it the music stands
        // 30 ms before its end and plays out by itself.
        if (late && screen.songStarted && music && music->time() < music->length() - 100)
            music->setTime(music->length() - 30);
    }
    return scores;
}

TEST_F(SongEnd, StoryWeekSumsTheCampaignSavesTheWeekScoreAndTheUnlockWithAFlush) {
    PlayState::isStoryMode = true;
    PlayState::storyWeek = 0;
    PlayState::storyPlaylist = {"Tutorial", "Tutorial"};
    PlayState::SONG = fixtureChart();
    StoryMenuState::weekUnlocked = std::vector<bool>(7, false);
    SongRunner runner(100);
    const std::vector<int> scores = playWeek(runner);

    ASSERT_EQ(scores.size(), 2u) << "the week's next song follows on its own screen";
    EXPECT_GT(scores[0], 0);
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), scores[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
    EXPECT_EQ(PlayState::campaignScore, scores[0] + scores[1]);
    EXPECT_TRUE(PlayState::storyPlaylist.empty());
    // The sum can fall below 0 through the misses of the second song, and the stored week score is
    // then 0.
    EXPECT_EQ(Highscore::getWeekScore(0, 1), std::max(0, PlayState::campaignScore));
    // Finishing week 0 opens index 1 and no other; week 0's own entry stays as it was.
    EXPECT_EQ(StoryMenuState::weekUnlocked, (std::vector<bool>{false, true, false, false, false, false, false}));

    // Reads the file itself, since the values in memory would look right even without a flush.
    std::ifstream stored(engine::G::save().filePath());
    ASSERT_TRUE(stored) << "the week end flushes the save";
    const std::string text((std::istreambuf_iterator<char>(stored)), {});
    const engine::Dynamic file = engine::Json::parse(text).value;
    const engine::Dynamic unlocked = file.get("weekUnlocked");
    ASSERT_EQ(unlocked.size(), 7u);
    EXPECT_TRUE(unlocked.at(1).asBool());
    EXPECT_FALSE(unlocked.at(0).asBool());
    // The list is static and outlives the test, so it is left with all weeks open.
    StoryMenuState::weekUnlocked = std::vector<bool>(7, true);
}

TEST_F(SongEnd, TheWeeksNextSongKeepsTheCameraTargetAliveAndFollowed) {
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"Tutorial", "Tutorial"};
    PlayState::SONG = fixtureChart();
    SongRunner runner(100);
    runner.keys = hitFirstNotes();
    PlayState* first = nullptr;
    // The start values are reversed on purpose: if the second song is never reached, the
    // difference is -2e9 and the check fails.
    double minScroll = 1e9, maxScroll = -1e9;
    for (int frame = 0; frame < 20000 && runner.step(); ++frame) {
        PlayState& screen = *runner.screen();
        if (!first) first = &screen;
        engine::Sound* music = engine::G::sound().music.get();
        if (&screen == first) {
            // The first song is pushed to its end, but the second plays at its own pace, since the
            // camera needs its sections to pass.
            if (Conductor::songPosition > 2500 && screen.songStarted && music && music->time() < music->length() - 100)
                music->setTime(music->length() - 30);
            continue;
        }
        // The second song: its sections change sides, and the camera must go along.
        ASSERT_FALSE(screen.camFollow->destroyed());
        // The count-down is left out, so that the camera's way to its first position does not
        // count as following the singers.
        if (Conductor::songPosition < 0 || !screen.songStarted) continue;
        minScroll = std::min(minScroll, screen.camGame->scroll.x);
        maxScroll = std::max(maxScroll, screen.camGame->scroll.x);
        if (Conductor::songPosition > 20000) break;
    }
    ASSERT_EQ(runner.summary().songsPlayed, 2);
    EXPECT_GT(maxScroll - minScroll, 100) << "the camera moves between the singers";
}

TEST_F(SongEnd, UnreadableNextChartKeepsTheFinishedScoreAndReturnsToTheMenu) {
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"Tutorial", "No Such Song"};
    PlayState::SONG = fixtureChart();
    // Old traces are dropped, so the message found below must come from this run.
    traces.clear();
    SongRunner runner(100);
    const std::vector<int> scores = playWeek(runner);
    // One entry means that no screen was made for the song that could not be read.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
    EXPECT_GT(scores[0], 0);
    EXPECT_EQ(Highscore::getScore("Tutorial", 1), scores[0]) << "the finished song's score is saved first";
    EXPECT_TRUE(tracedContaining("no readable chart"));
}

TEST_F(SongEnd, MissingInstrumentalEndsTheSongAtItsStartWithAnEmptyPositionBar) {
    setOption("songPosition", engine::Dynamic(true));
    PlayState::SONG = fixtureChart();
    // The name is changed after the chart is made: the notes stay, but no instrumental is found
    // under the new name.
    PlayState::SONG->song = "No Such Song";
    SongRunner runner;
    runner.run(2000);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo())) << "free play returns to the main menu";
    // The bar is a static member, so it can still be read after the play screen has been left.
    ASSERT_TRUE(PlayState::songPosBar);
    EXPECT_LE(PlayState::songPosBar->max(), PlayState::songPosBar->min()) << "a silent track gives an empty range";
    // An empty range has no width to divide by, so the percentage has to be a plain 0.
    EXPECT_EQ(PlayState::songPosBar->percent(), 0);
}

} // namespace
