/*
 * Follows the way into a song: choosing the level and the audio paths, waiting in the loading
 * screen, and the title screen's start-up work. The path tests call LoadingState directly, while
 * the last two step a running game frame by frame. Week, song, character and music are static
 * state that LoadingState reads, so a test sets them before each call and the fixture clears the
 * music, song and character afterwards.
 */
#include "FrameFixture.h"
#include "frame/LoadingState.h"
#include "frame/ManifestResources.h"
#include "menus/CharacterState.h"
#include "menus/TitleState.h"
#include "play/PlayState.h"

#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/media/Assets.h"
#include "engine/media/SoundFrontEnd.h"

namespace {

class SongSwitchTest : public FrameFixture {
protected:
    void TearDown() override {
        // These outlive the test object; a leftover song or character would change the paths the
        // next test gets.
        engine::G::sound().music.reset();
        SongContext::current.reset();
        CharacterState::selectedChar.reset();
        FrameFixture::TearDown();
    }
};

TEST_F(SongSwitchTest, NextStateSetsTheLevelAndStopsMusicOnlyWhenAsked) {
    auto music = std::make_shared<engine::Sound>();
    music->play();
    engine::G::sound().music = music;

    struct Case {
        int week;
        std::optional<bool> stopMusic;
        const char* level;
        bool playingAfter;
    };
    // An empty stopMusic calls the one-argument form, to check that music plays on by default. The
    // case that stops it must come last, since the same sound is used throughout and is not
    // started again.
    const Case cases[] = {{3, std::nullopt, "week3", true}, {0, false, "week0", true}, {6, true, "week6", false}};
    for (const Case& c : cases) {
        PlayState::storyWeek = c.week;
        auto target = std::make_shared<MusicBeatState>();
        auto next = c.stopMusic ? LoadingState::getNextState(target, *c.stopMusic) : LoadingState::getNextState(target);
        // The same pointer means that no loading screen was put in between.
        EXPECT_EQ(next, target) << "the very screen given comes back";
        EXPECT_EQ(Paths::currentLevel, c.level);
        EXPECT_EQ(music->playing(), c.playingAfter);
    }

    // Asking to stop the music must also work when there is none.
    engine::G::sound().music.reset();
    auto target = std::make_shared<MusicBeatState>();
    EXPECT_EQ(LoadingState::getNextState(target, true), target) << "no music object is fine";
}

TEST_F(SongSwitchTest, SongPaths) {
    PlayState::SONG = std::make_shared<SongData>();
    PlayState::SONG->song = "Dad Battle";
    EXPECT_EQ(LoadingState::getSongPath(), "songs:assets/songs/dad-battle/Inst.ogg");
    struct Case {
        std::optional<std::string> selected;
        const char* vocals;
    };
    // No selection and "bf" share the ordinary vocals; "quillop" has a file of its own.
    for (const Case& c : {Case{std::nullopt, "songs:assets/songs/dad-battle/Voices.ogg"},
                          Case{"bf", "songs:assets/songs/dad-battle/Voices.ogg"},
                          Case{"quillop", "songs:assets/songs/dad-battle/Voicesp.ogg"}}) {
        CharacterState::selectedChar = c.selected;
        EXPECT_EQ(LoadingState::getVocalPath(), c.vocals);
    }
}

TEST_F(SongSwitchTest, LoadingScreenWaitsForItsIntroThenSwitches) {
    // The loading screen needs real manifests, so the test is skipped where they have not been
    // generated.
    if (!engine::Files::exists("manifest/songs.json")) GTEST_SKIP() << "needs the generated asset tree";
    engine::Assets::clearLibraries();
    ManifestResources::init(); // the libraries declared at start-up
    PlayState::SONG = std::make_shared<SongData>();
    PlayState::SONG->song = "Bopeebo";
    PlayState::SONG->needsVoices = true;
    PlayState::storyWeek = 1;
    auto target = std::make_shared<MusicBeatState>();
    startGame([target] { return std::make_shared<LoadingState>(target, false); });
    step();
    auto loading = std::dynamic_pointer_cast<LoadingState>(engine::G::state());
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->callbacks);
    // After one step the loading callbacks have already fired, and the intro timer alone holds the
    // screen back.
    EXPECT_EQ(loading->callbacks->getUnfired(), (std::vector<std::string>{"0:introComplete"}));
    EXPECT_TRUE(engine::Assets::hasLibrary("week1"));

    // Starts at 1 because a step has already run above. The limit of 400 ends the loop if the
    // switch never comes.
    int frames = 1;
    while (engine::G::state() != target && frames < 400) {
        step();
        ++frames;
    }
    // 1.5 s * 120 = 180 frames; the upper bound leaves four more for the switch itself.
    EXPECT_GE(frames, 180) << "at least 1.5 s at 120 frames a second";
    EXPECT_LE(frames, 184);
}

TEST_F(SongSwitchTest, TitleScreenFinishesStartUp) {
    // The save is closed and emptied so that the binding and the defaults checked below must come
    // from the title screen.
    save().close();
    save().data = engine::Dynamic::object();
    Main& root = Main::main(1280, 720);
    // With a manual clock the step does not depend on real time.
    root.game->setClock(std::make_shared<engine::ManualClock>());
    root.game->step();
    ASSERT_TRUE(std::dynamic_pointer_cast<TitleState>(engine::G::state()));
    EXPECT_TRUE(save().isBound());
    EXPECT_EQ(save().name(), "zemtor");
    EXPECT_EQ(save().path(), "tamberlow");
    EXPECT_EQ(save().data.get("fpsCap"), engine::Dynamic(120));
    EXPECT_EQ(save().data.get("killBind"), engine::Dynamic("R"));
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_TRUE(engine::Files::isDirectory("assets/replays"));
    EXPECT_TRUE(traced("Discord Client initialized"));

    // A second title screen repeats the steps and changes nothing.
    const engine::Dynamic before = save().data.clone();
    engine::G::switchState(std::make_shared<TitleState>());
    // The switch requested above is carried out by this step, so the save is compared after it.
    root.game->step();
    EXPECT_EQ(save().data, before);
    // Still 1: setting up the players again must not add a second one.
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
}

} // namespace
