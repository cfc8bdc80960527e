// The game-over overlay: the death character and its sounds, the camera, the retry's timing and
// the roads back to the menus.
#include "SongFixture.h"
#include "characters/Boyfriend.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/FreeplayState.h"
#include "menus/GameOverSubstate.h"
#include "menus/StoryMenuState.h"
#include "play/Replay.h"

#include "engine/core/Camera.h"
#include "engine/core/TimerManager.h"
#include "engine/media/Key.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

namespace {

// Plays a short fixture song, forces a death and then works the overlay by keys. The checks read
// the recorded sounds and tracks, the overlay's animation, the game camera and the screen that the
// runner ends on.
class GameOver : public SongFixture {
protected:
    GameOver() { gameSetup.recordsSounds = true; }

    // Plays the fixture song a little, then empties the health; the overlay is open after it.
    GameOverSubstate& die(SongRunner& runner) {
        // The song has to be running before the health is emptied; the next frame notices the zero
        // and opens the overlay. The reference returned is valid only as long as the song screen
        // keeps that overlay.
        runner.runUntil(200);
        runner.screen()->judgement.health = 0;
        runner.step();
        auto overlay = std::dynamic_pointer_cast<GameOverSubstate>(runner.screen()->subState());
        EXPECT_TRUE(overlay);
        return *overlay;
    }

    // Holds the key for exactly one frame. The release is seen in the next frame the caller runs,
    // so a second tap needs a frame in between to count as a new press.
    static void tap(SongRunner& runner, int key) {
        engine::Keyboard::global().press(key);
        runner.step();
        engine::Keyboard::global().release(key);
    }

    int count(const std::string& id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
};

TEST_F(GameOver, TheDeathCharacterAndSoundsFollowTheChartAndThePlayer) {
    struct Case {
        const char* player1;
        const char* selected;
        const char* character;
        const char* suffix;
    };
    // The sound suffix follows the chart's player1, and the character follows the player's choice
    // first. The third case separates the two: quillop on a pixel chart is still "quillop", but
    // with the "-pixel" sounds.
    for (const Case c : {Case{"bf", "bf", "bf", ""}, Case{"bf-pixel", "bf", "bf-pixel-dead", "-pixel"},
                         Case{"bf-pixel", "quillop", "quillop", "-pixel"}, Case{"bf", "quillop", "quillop", ""}}) {
        SCOPED_TRACE(std::string(c.player1) + " played by " + c.selected);
        resetContext();
        // The recordings grow through the whole test, so they are emptied to keep the counts of
        // one case out of the next.
        sounds.clear();
        tracks.clear();
        PlayState::SONG = fixtureChart();
        PlayState::SONG->player1 = c.player1;
        CharacterState::selectedChar = c.selected;
        SongRunner runner;
        GameOverSubstate& overlay = die(runner);
        EXPECT_EQ(overlay.bf->curCharacter, c.character);
        EXPECT_EQ(overlay.stageSuffix, c.suffix);
        EXPECT_EQ(overlay.bf->animation.name(), "firstDeath");
        EXPECT_EQ(count(Paths::sound(std::string("vdz_loss_sfx") + c.suffix)), 1);
        EXPECT_DOUBLE_EQ(Conductor::bpm, 100);

        const bool quillop = std::string(c.selected) == "quillop";
        // Stops after 1200 frames, ten seconds at 120 a second, so an animation that never ends
        // fails the check below instead of hanging the test.
        for (int frame = 0; frame < 1200 && overlay.bf->animation.name() == "firstDeath"; ++frame) runner.step();
        EXPECT_EQ(overlay.bf->animation.name(), "deathLoop");
        runner.step();
        // The loop music has no suffix, even for the pixel cases, unlike the loss sound and the
        // confirm.
        EXPECT_EQ(std::count(tracks.begin(), tracks.end(), Paths::music("gameOver")), 1)
            << "the loop music starts once";
        EXPECT_EQ(count(Paths::sound("gameover_quillop")), quillop ? 1 : 0);

        tap(runner, engine::Key::ENTER);
        EXPECT_EQ(overlay.bf->animation.name(), "deathConfirm");
        // The id comes from the music folder but is looked for among the sounds, not the tracks.
        EXPECT_EQ(count(Paths::music(std::string("gameOverEnd") + c.suffix)), 1) << "the confirm plays as a sound";
        EXPECT_EQ(count(Paths::sound("believe")), quillop ? 1 : 0);
    }
}

TEST_F(GameOver, TheCameraHoldsStillThenEasesOntoTheCharacter) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    GameOverSubstate& overlay = die(runner);
    const auto& camera = engine::G::camera();
    EXPECT_DOUBLE_EQ(camera->scroll.x, 0);
    EXPECT_DOUBLE_EQ(camera->scroll.y, 0);
    EXPECT_FALSE(camera->target.lock()) << "the song's camera follow ends";
    // Until frame 12 of the first animation the camera must follow nothing; the check on the
    // animation's name ends the loop should that animation finish earlier.
    while (overlay.bf->animation.name() == "firstDeath" && overlay.bf->animation.curAnim()->curFrame() < 12) {
        EXPECT_FALSE(camera->target.lock());
        runner.step();
    }
    // The loop ends once frame 12 is showing, and the update after that sets the camera's target.
    runner.step();
    EXPECT_EQ(camera->target.lock(), overlay.camFollow);
    EXPECT_DOUBLE_EQ(camera->followLerp, 0.01);
}

TEST_F(GameOver, RetryStartsTheSameSong27SecondsAfterTheFirstAccept) {
    PlayState::SONG = fixtureChart();
    const std::shared_ptr<SongData> chart = PlayState::SONG;
    SongRunner runner;
    GameOverSubstate& overlay = die(runner);
    // Kept only to be compared: a different screen pointer means that the song was started again.
    PlayState* first = runner.screen();
    runner.step();
    tap(runner, engine::Key::ENTER);
    // The retry is timed in frames from this first Accept, so the speed of the machine has no part
    // in it.
    const long long accepted = runner.game().frameCount();
    runner.run(30);
    tap(runner, engine::Key::ENTER); // a second Accept changes nothing
    EXPECT_TRUE(overlay.isEnding);
    EXPECT_EQ(count(Paths::music("gameOverEnd")), 1);
    while (runner.screen() == first && runner.game().frameCount() - accepted < 600) runner.step();
    ASSERT_NE(runner.screen(), first);
    // 2.7 seconds are 324 frames, and the tolerance is 6. The second Accept came about 30 frames
    // later, so a timer it had restarted would miss the range.
    EXPECT_NEAR(static_cast<double>(runner.game().frameCount() - accepted) / 120, 2.7, 0.05);
    // The same chart object, not an equal copy loaded again.
    EXPECT_EQ(PlayState::SONG, chart);
}

TEST_F(GameOver, BackLeavesForTheMenusEvenDuringTheRetryFade) {
    struct Case {
        bool story;
        bool duringFade;
        bool replay;
    };
    for (const Case c :
         {Case{true, false, false}, Case{false, false, false}, Case{true, true, false}, Case{false, true, true}}) {
        SCOPED_TRACE(std::string(c.story ? "story" : "free play") + (c.duringFade ? ", during the fade" : "") +
                     (c.replay ? ", a replay" : ""));
        resetContext();
        PlayState::SONG = fixtureChart();
        PlayState::isStoryMode = c.story;
        PlayState::storyPlaylist = {"Tutorial"};
        // The replay state is set before the runner is created, so the song starts with it in
        // place.
        if (c.replay) {
            PlayState::rep = std::make_shared<Replay>("none");
            PlayState::loadRep = true;
        }
        SongRunner runner;
        die(runner);
        runner.step();
        if (c.duringFade) {
            tap(runner, engine::Key::ENTER);
            // 120 frames are one second, well short of the 2.7 the retry takes, so Back arrives
            // while the fade is running.
            runner.run(120); // the fade has begun
            EXPECT_GT(engine::G::camera()->fadeAlpha, 0);
        }
        // Holding the camera keeps its address from being used again, so the search below cannot
        // mistake a new camera for it.
        const std::shared_ptr<engine::Camera> songCamera = engine::G::camera();
        tap(runner, engine::Key::ESCAPE);
        runner.run(2);
        ASSERT_TRUE(runner.leftTo());
        // Nothing of the retry survives the switch: its timer is gone and the fading camera is
        // no longer one the game runs, so its end can never start the song.
        EXPECT_EQ(engine::G::timers().size(), 0u);
        const auto& cameras = engine::G::cameras().list;
        EXPECT_EQ(std::find(cameras.begin(), cameras.end(), songCamera), cameras.end());
        if (c.story)
            EXPECT_TRUE(std::dynamic_pointer_cast<StoryMenuState>(runner.leftTo()));
        else
            EXPECT_TRUE(std::dynamic_pointer_cast<FreeplayState>(runner.leftTo()));
        EXPECT_EQ(runner.summary().songsPlayed, 1) << "the song never starts again";
        // Leaving has to clear the replay as well, or the next song chosen would be played back
        // from it.
        EXPECT_FALSE(PlayState::loadRep);
        EXPECT_FALSE(ReplayOptions::active());
    }
}

TEST_F(GameOver, TheDeathCharacterIsNamedForEveryCase) {
    // The flag says whether quillop is selected, and it wins over the chart's character. Without
    // it only "bf-pixel" has a death character of its own here, while "bf-christmas" falls back to
    // "bf".
    EXPECT_EQ(GameOverSubstate::deathCharacter("bf", false), "bf");
    EXPECT_EQ(GameOverSubstate::deathCharacter("bf-pixel", false), "bf-pixel-dead");
    EXPECT_EQ(GameOverSubstate::deathCharacter("bf-christmas", false), "bf");
    EXPECT_EQ(GameOverSubstate::deathCharacter("bf-pixel", true), "quillop");
}

} // namespace
