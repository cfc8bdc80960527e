/*
 * Plays the openings of story songs frame by frame and checks when the dialogue box, the sounds,
 * the cutscene flag and the count-down appear. A test first puts a chart into the static fields of
 * PlayState, then builds a SongRunner, steps it and reads the screen back. There are 120 frames to
 * a second and the first step counts too, so run(238) after one step ends at 239 / 120, about 2.0
 * s. Sounds arrive through listeners, which have to be added before the runner steps.
 */
#include "SongFixture.h"
#include "characters/DialogueBox.h"
#include "frame/Paths.h"
#include "play/Song.h"

#include "engine/core/Camera.h"
#include "engine/media/Key.h"
#include "engine/media/SoundFrontEnd.h"

#include <algorithm>

namespace {

class StoryIntro : public SongFixture {
protected:
    std::vector<std::string> sounds; // the sounds the song screen played, in order

    // Puts a chart into the song context, in story mode or free play, and starts recording the
    // screen's sounds afresh; false when the chart cannot be read.
    bool loadSong(const char* song, bool story, int week) {
        resetContext();
        PlayState::SONG = Song::loadFromJson(song, song);
        PlayState::isStoryMode = story;
        PlayState::storyWeek = week;
        // One test may load several songs, so sounds left from the case before must not be taken
        // for this one's.
        sounds.clear();
        PlayState::soundPlayed.add([this](const std::string& id) { sounds.push_back(id); });
        return PlayState::SONG != nullptr;
    }
};

// The box counts as shown once it is among the screen's members; the cast gives null for a member
// of another type.
bool showsDialogue(const PlayState& screen) {
    for (const auto& member : screen.members)
        if (std::dynamic_pointer_cast<DialogueBox>(member)) return true;
    return false;
}

TEST_F(StoryIntro, SchoolSongsOpenWithTheirDialogueOnlyInStoryMode) {
    struct Case {
        const char* song;
        bool story;
        bool angry;
        bool dialogue;
    };
    const Case cases[] = {
        {"senpai", true, false, true},
        {"roses", true, true, true},
        {"roses", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.song << (c.story ? " in story mode" : " in free play"));
        ASSERT_TRUE(loadSong(c.song, c.story, 6));
        SongRunner runner;
        runner.step();
        PlayState& screen = *runner.screen();
        // The emptiness check comes first because front() needs an element. Comparing with c.angry
        // also makes senpai fail if it opens with this sound.
        EXPECT_EQ(!sounds.empty() && sounds.front() == Paths::sound("ANGRY"), c.angry);
        EXPECT_EQ(screen.startedCountdown, !c.dialogue);
        // Without dialogue the count-down has already begun on the first step, so there is no fade
        // or box to follow.
        if (!c.dialogue) continue;
        runner.run(238); // 2.0 s: the fade from black still runs
        EXPECT_FALSE(showsDialogue(screen));
        EXPECT_FALSE(screen.inCutscene);
        // The seven steps end at 2.1 s, frame 252, which lies between the two checks at frames 239
        // and 263.
        runner.run(24); // 2.2 s: seven fade steps of 0.3 s are done
        EXPECT_TRUE(showsDialogue(screen));
        EXPECT_TRUE(screen.inCutscene);
        EXPECT_FALSE(screen.startedCountdown);

        // Accept goes through the lines; the count-down follows the last one.
        for (int frame = 0; frame < 120 * 60 && !screen.startedCountdown; ++frame) {
            // Pressing at frame 0, 30, 60 and releasing 15 frames later makes each press a new
            // one, two lines' worth every half second at most being never needed: one press falls
            // in each half of 60 frames.
            if (frame % 30 == 0) engine::Keyboard::global().press(engine::Key::ENTER);
            if (frame % 30 == 15) engine::Keyboard::global().release(engine::Key::ENTER);
            ASSERT_TRUE(runner.step());
        }
        // The loop can end while the key is down, and the keyboard is global, so the next case
        // would start with ENTER held.
        engine::Keyboard::global().release(engine::Key::ENTER);
        EXPECT_TRUE(screen.startedCountdown);
        EXPECT_FALSE(screen.inCutscene);
    }
}

TEST_F(StoryIntro, WinterSongTurnsTheLightsOnThenCountsDown) {
    ASSERT_TRUE(loadSong("winter-horrorland", true, 5));
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();
    EXPECT_FALSE(screen.camHUD->visible) << "the screen starts dark";
    EXPECT_FALSE(screen.startedCountdown);
    runner.run(24); // 0.2 s
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), Paths::sound("Lights_Turn_On"));
    EXPECT_DOUBLE_EQ(screen.camGame->zoom, 1.5);
    runner.run(96); // 1.0 s: the HUD is back and the zoom eases out over 2.5 s
    EXPECT_TRUE(screen.camHUD->visible);
    EXPECT_FALSE(screen.startedCountdown);
    // The total is 1 + 24 + 96 + 300 = 421 frames, so the 2.5 s zoom has ended and the count-down
    // has followed it.
    runner.run(300); // 3.5 s
    EXPECT_TRUE(screen.startedCountdown);
    EXPECT_NEAR(screen.camGame->zoom, screen.defaultCamZoom, 1e-6);
}

TEST_F(StoryIntro, ThornsPlaysTheSpiritSceneBeforeItsDialogue) {
    ASSERT_TRUE(loadSong("thorns", true, 6));
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();
    runner.run(24 * 21); // 4.3 s: both fades are done and the spirit has begun
    EXPECT_TRUE(screen.inCutscene);
    EXPECT_FALSE(showsDialogue(screen)) << "the dialogue waits for the spirit scene";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Paths::sound("Senpai_Dies")), sounds.end());
    // The length of the sound is not assumed: the loop stops at the first frame with the box and
    // gives up after 30 s.
    for (int frame = 0; frame < 120 * 30 && !showsDialogue(screen); ++frame) ASSERT_TRUE(runner.step());
    EXPECT_TRUE(showsDialogue(screen)) << "the dialogue opens when the sound has ended";
}

TEST_F(StoryIntro, InFreePlayTheSchoolDialogueNeitherShowsNorSounds) {
    struct Case {
        const char* song;
        bool story;
        // Part of the sound or music id that must be heard; null means that neither dialogue id
        // may be heard.
        const char* heard;
    };
    const Case cases[] = {
        {"senpai", false, nullptr},
        {"roses", false, nullptr},
        {"senpai", true, "Lunchbox"},
        {"roses", true, "ANGRY_TEXT_BOX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.song << (c.story ? " in story mode" : " in free play"));
        ASSERT_TRUE(loadSong(c.song, c.story, 6));
        std::vector<std::string> heard;
        engine::SoundFrontEnd& front = engine::G::sound();
        // Both listeners write to the same list, so a case need not know whether its id is played
        // as a sound or as music.
        const auto sound = front.played.add([&heard](const std::string& id) { heard.push_back(id); });
        const auto music = front.musicPlayed.add([&heard](const std::string& id) { heard.push_back(id); });
        {
            SongRunner runner;
            runner.step();
            // One second is enough although the box is not up before 2.1 s: the dialogue's audio
            // starts ahead of it.
            runner.run(120);
        }
        // The listeners refer to the local list, so they are removed before it goes out of scope
        // at the end of this pass.
        front.played.remove(sound);
        front.musicPlayed.remove(music);
        const auto dialogueSound = std::find_if(heard.begin(), heard.end(), [](const std::string& id) {
            return id.find("Lunchbox") != std::string::npos || id.find("ANGRY_TEXT_BOX") != std::string::npos;
        });
        if (c.heard) {
            ASSERT_NE(dialogueSound, heard.end());
            EXPECT_NE(dialogueSound->find(c.heard), std::string::npos);
        } else {
            // The message is only built when the check fails, and then the iterator points at a
            // real entry.
            EXPECT_EQ(dialogueSound, heard.end()) << *dialogueSound;
        }
    }
}

} // namespace
