/*
 * Pauses, resumes, restarts and leaves a running song with simulated keys and checks what each
 * road does to the clock, the tracks, the timers and the static PlayState fields. Those fields
 * (SONG, rep, loadRep, misses, offsetTesting) outlive a screen, so the tests set them before they
 * create a runner and look at them again after the screen is gone. Many tests move through the
 * overlay by position: it opens on "Resume", one Down reaches "Restart Song" and two reach "Exit
 * to menu".
 */
#include "SongFixture.h"
#include "frame/Conductor.h"
#include "menus/GameOverSubstate.h"
#include "menus/GitarooPause.h"
#include "menus/MainMenuState.h"
#include "menus/PauseSubState.h"
#include "play/Replay.h"

#include "engine/core/Timer.h"
#include "engine/media/Key.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <functional>

namespace {

using Pause = SongFixture;

// Takes two frames: one that sees the key go down and one with it up, so that a second tap of the
// same key is a new press.
void tapKey(SongRunner& runner, int key) {
    engine::Keyboard::global().press(key);
    runner.step();
    engine::Keyboard::global().release(key);
    runner.step();
}

TEST_F(Pause, PauseFreezesClockMusicAndCountdownAndResumeGoesOnWhereItStopped) {
    // The clock is negative during the count-down and positive in the song. The two need separate
    // cases because a pause has to stop a timer in the first and the music in the second.
    for (const double at : {-1200.0, 500.0}) {
        SCOPED_TRACE(at < 0 ? "during the count-down" : "during the song");
        resetContext();
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        // The screen is created by the first step, so the reference below can be taken only after
        // it.
        runner.step();
        PlayState& screen = *runner.screen();
        while (Conductor::songPosition < at) ASSERT_TRUE(runner.step());
        tapKey(runner, engine::Key::ENTER);
        ASSERT_TRUE(std::dynamic_pointer_cast<PauseSubState>(screen.subState()));
        EXPECT_TRUE(screen.paused);
        const double stoppedAt = Conductor::songPosition;
        runner.run(60);
        EXPECT_DOUBLE_EQ(Conductor::songPosition, stoppedAt) << "the clock stands still";
        // During the count-down the song's music has not started, so the start timer stands for
        // what has to hold still.
        if (at < 0) {
            EXPECT_FALSE(screen.startTimer->active);
        } else {
            EXPECT_FALSE(engine::G::sound().music->playing());
        }

        tapKey(runner, engine::Key::ENTER); // "Resume"
        EXPECT_FALSE(screen.subState());
        EXPECT_FALSE(screen.paused);
        runner.run(10);
        EXPECT_GT(Conductor::songPosition, stoppedAt);
        if (at < 0) {
            EXPECT_TRUE(screen.startTimer->active);
        } else {
            EXPECT_TRUE(engine::G::sound().music->playing());
            // The music must go on from where the clock stopped; restarted from 0 it would be
            // about 500 ms behind, far outside the 20 ms allowed.
            EXPECT_NEAR(engine::G::sound().music->time(), Conductor::songPosition, 20);
        }
    }
}

TEST_F(Pause, ExitToMenuEndsTheReplayAndLeavesTheMusicWithoutTheSongsEnd) {
    PlayState::SONG = fixtureChart();
    PlayState::rep = std::make_shared<Replay>("none");
    PlayState::loadRep = true;
    SongRunner runner;
    runner.runUntil(300);
    EXPECT_TRUE(ReplayOptions::active());
    tapKey(runner, engine::Key::ENTER);
    tapKey(runner, engine::Key::DOWN);
    tapKey(runner, engine::Key::DOWN); // "Exit to menu"
    // Enter stays down over three frames here, so the change of screen happens with the key still
    // held.
    engine::Keyboard::global().press(engine::Key::ENTER);
    runner.run(3);
    engine::Keyboard::global().release(engine::Key::ENTER);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
    EXPECT_FALSE(PlayState::loadRep);
    EXPECT_FALSE(ReplayOptions::active());
    ASSERT_TRUE(engine::G::sound().music);
    // The music outlives the screen that set its end callback. A callback left in place would run
    // at the end of the track and reach into a screen that no longer exists.
    EXPECT_FALSE(engine::G::sound().music->onComplete) << "the gone screen's song end must not run";
}

TEST_F(Pause, RestartAndRetryMakeAFreshScreenOnTheSameSongContext) {
    struct Case {
        const char* road;
        bool gameOver;
    };
    for (const Case c : {Case{"restart from the pause overlay", false}, Case{"retry after a game over", true}}) {
        SCOPED_TRACE(c.road);
        resetContext();
        PlayState::SONG = fixtureChart();
        const std::shared_ptr<SongData> chart = PlayState::SONG;
        SongRunner runner;
        // The notes at 1000 and 1500 are past by then, which gives the two misses. The new screen
        // has to clear them, because the counter is static.
        runner.runUntil(1800); // the first two notes have passed unhit
        PlayState* first = runner.screen();
        EXPECT_EQ(PlayState::misses, 2);
        if (c.gameOver) {
            // Setting the health is enough: the next frame sees it and opens the game over.
            first->judgement.health = 0;
            runner.step();
        } else {
            tapKey(runner, engine::Key::ENTER);
            tapKey(runner, engine::Key::DOWN); // "Restart Song"
        }
        // The same key serves both roads: it picks "Restart Song" in the overlay and confirms the
        // retry on the game over screen.
        tapKey(runner, engine::Key::ENTER);
        // The retry waits for its confirm and its fade (2.7 s); the restart switches at once.
        for (int frame = 0; frame < 400 && runner.screen() == first; ++frame) runner.step();
        ASSERT_NE(runner.screen(), first);
        EXPECT_EQ(runner.summary().songsPlayed, 2);
        // The chart is the same object and was not loaded again, while the score state starts
        // afresh.
        EXPECT_EQ(PlayState::SONG, chart);
        EXPECT_EQ(PlayState::misses, 0);
        EXPECT_DOUBLE_EQ(runner.screen()->judgement.health, 1);
        EXPECT_TRUE(runner.screen()->startingSong);
    }
}

// Instrumental and vocals are separate sounds, so both are checked; stopping one would leave the
// other playing under the game over.
TEST_F(Pause, NoHealthLeftOpensTheGameOverAndStopsBothTracks) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.runUntil(200);
    PlayState& screen = *runner.screen();
    screen.judgement.health = 0;
    runner.step();
    EXPECT_TRUE(std::dynamic_pointer_cast<GameOverSubstate>(screen.subState()));
    EXPECT_TRUE(screen.paused);
    EXPECT_FALSE(engine::G::sound().music->playing());
    EXPECT_FALSE(screen.vocals->playing());
}

} // namespace

namespace {

// A seed whose first percent draw does (or does not) fall in the one-in-a-thousand window.
std::uint64_t seedFor(bool alternate) {
    // Tries seeds from 1 upwards. A draw from 0 to 100 falls below 0.1 about once in a thousand,
    // so the rare case takes around a thousand tries and the ordinary one usually ends with the
    // first seed. The draw has to be the same call with the same range as the one it predicts.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random random(seed);
        if ((random.real(0, 100) < 0.1) == alternate) return seed;
    }
}

TEST_F(Pause, OnePauseInAThousandOpensTheAlternatePauseScreen) {
    for (const bool alternate : {true, false}) {
        SCOPED_TRACE(alternate ? "the rare draw" : "an ordinary draw");
        resetContext();
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        runner.runUntil(300);
        // The seed is set directly before the key press, since a draw made in between would use up
        // the number that seedFor found.
        engine::G::random().setSeed(seedFor(alternate));
        engine::Keyboard::global().press(engine::Key::ENTER);
        runner.step();
        engine::Keyboard::global().release(engine::Key::ENTER);
        runner.step();
        if (alternate) {
            EXPECT_TRUE(std::dynamic_pointer_cast<GitarooPause>(runner.leftTo()));
        } else {
            // An ordinary pause keeps the play screen and opens a sub-state on it, whereas the
            // rare one leaves the screen altogether.
            EXPECT_FALSE(runner.leftTo());
            EXPECT_TRUE(std::dynamic_pointer_cast<PauseSubState>(runner.screen()->subState()));
        }
    }
}

// An offset-measuring run ends with whichever road leaves it for the menus; only a restart
// goes on measuring. The next song is then an ordinary one, its score line where it always is.
TEST_F(Pause, AnOffsetRunLeftForTheMenusLeavesTheNextSongAnOrdinaryOne) {
    // Measured on a plain run first, so the checks below compare with the real position and not
    // with a fixed number.
    double ordinaryScoreX = 0;
    {
        PlayState::SONG = fixtureChart();
        SongRunner plain;
        plain.step();
        ordinaryScoreX = plain.screen()->scoreTxt->x;
    }

    struct Road {
        const char* name;
        std::function<void(SongRunner&)> take;
        // True when the road goes on measuring, so that the flag must still be set after it was
        // taken.
        bool measuresOn;
    };
    const Road roads[] = {
        {"exit to menu from the pause overlay",
         [](SongRunner& runner) {
             tapKey(runner, engine::Key::ENTER);
             tapKey(runner, engine::Key::DOWN);
             tapKey(runner, engine::Key::DOWN);
             tapKey(runner, engine::Key::ENTER);
         },
         false},
        {"back from the game over",
         [](SongRunner& runner) {
             // Two frames let the game over open before Escape is pressed; the key is meant for
             // that screen and not for the song.
             runner.screen()->judgement.health = 0;
             runner.run(2);
             tapKey(runner, engine::Key::ESCAPE);
         },
         false},
        {"the chart editor", [](SongRunner& runner) { tapKey(runner, engine::Key::SEVEN); }, false},
        {"restart from the pause overlay",
         [](SongRunner& runner) {
             tapKey(runner, engine::Key::ENTER);
             tapKey(runner, engine::Key::DOWN);
             tapKey(runner, engine::Key::ENTER);
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        resetContext();
        PlayState::SONG = fixtureChart();
        PlayState::offsetTesting = true;
        SongRunner runner;
        runner.runUntil(300);
        EXPECT_DOUBLE_EQ(runner.screen()->scoreTxt->x, ordinaryScoreX + 300);
        road.take(runner);
        runner.run(2);
        if (!road.measuresOn) {
            ASSERT_TRUE(runner.leftTo());
        }
        EXPECT_EQ(PlayState::offsetTesting, road.measuresOn);

        // The context is deliberately not reset here, so the next song sees whatever the road left
        // in offsetTesting. After a restart the flag is still set and the line stays 300 to the
        // right.
        PlayState::SONG = fixtureChart();
        SongRunner next;
        next.step();
        EXPECT_DOUBLE_EQ(next.screen()->scoreTxt->x, ordinaryScoreX + (road.measuresOn ? 300 : 0));
    }
}

} // namespace
