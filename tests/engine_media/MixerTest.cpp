/*
 * Plays generated tones through an output device that the tests advance by hand, and checks the
 * clock, completion calls, caching and volume that result. The device mixes first and the sound's
 * update follows, which is how playing time and the end of a sound reach the caller. MixerTest
 * repeats its cases for several file formats, both decoded whole and streamed. AudioOutput,
 * SoundFrontEnd, Keyboard and Save are shared by the whole process, so tests reset or restore what
 * they change.
 */
#include "engine/media/Mixer.h"

#include "TestFiles.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using testing_media::ScopedWorkingFolder;

namespace {

constexpr double frame = 1.0 / 120;
// One game frame in milliseconds, about 8.33, the unit of Sound::time(); the constant above holds
// the same step in seconds, the unit of advance and update.
constexpr double frameMs = 1000.0 / 120;
// A start, seek or resume between two device frames is heard from the next one.
constexpr double deviceFrameMs = 1000.0 / 44100;

// The sample rate and channel count of the tone file, and whether it is decoded while it plays
// instead of beforehand.
struct Format {
    int rate;
    int channels;
    bool stream;
};

class MixerTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        AudioOutput::reset();
        AudioOutput::useNullDevice(44100);
        testing_media::writeTone("assets/sounds/tone.ogg", GetParam().rate, GetParam().channels, 1.0);
    }
    void TearDown() override { AudioOutput::reset(); }

    // Advances the game by n frames: the device, then the sound's update, as the frame loop does.
    void step(Sound& sound, int n) {
        for (int i = 0; i < n; ++i) {
            AudioOutput::device().advance(frame);
            sound.update(frame);
        }
    }
    void load(Sound& sound, bool looped = false, std::function<void()> done = {}) {
        sound.loadEmbedded("assets/sounds/tone.ogg", looped, false, std::move(done), GetParam().stream);
    }

    // As a member it exists before SetUp writes the tone under a relative path, and it outlives
    // TearDown.
    ScopedWorkingFolder work;
};

TEST_P(MixerTest, TimeFollowsTheGameClockAndLengthKeepsTheDuration) {
    Sound sound;
    load(sound);
    EXPECT_NEAR(sound.length(), 1000.0, 0.05);
    sound.play();
    int done = 0;
    // These are running totals, so each turn steps the difference: 1, 1, 8 and 50 frames. The last
    // total, 60 frames, is 500 ms.
    for (int frames : {1, 2, 10, 60}) {
        step(sound, frames - done);
        done = frames;
        EXPECT_NEAR(sound.time(), frames * frameMs, 1e-6) << frames << " frames";
    }
    // And the device hears something.
    const auto& block = static_cast<NullAudioDevice&>(AudioOutput::device()).lastBlock();
    float peak = 0;
    // A clock that runs correctly would not reveal silent output, so the loudest sample of the
    // last block is checked as well.
    for (float s : block) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
}

// A card plays what it is given a buffer later: a start is heard once the output has played it.
TEST_P(MixerTest, AStartIsHeardOnceTheOutputHasPlayedIt) {
    AudioOutput::useNullDevice(44100, 1024); // heard 1024 frames (23.2 ms) after it is mixed
    Sound sound;
    load(sound);
    EXPECT_TRUE(sound.startHeard()) << "nothing was started";
    sound.play();
    EXPECT_FALSE(sound.startHeard()) << "nothing mixed yet";
    int frames = 0;
    // Three frames are needed because two cover 16.7 ms and three cover 25 ms, and the output is
    // 23.2 ms behind. The limit of 10 ends the loop if the start is never reported.
    while (!sound.startHeard() && frames < 10) {
        step(sound, 1);
        ++frames;
        if (!sound.startHeard()) {
            // The clock waits with the listener: it stands at 0 until the start is audible.
            EXPECT_EQ(sound.time(), 0);
        }
    }
    EXPECT_EQ(frames, 3) << "heard in the frame the output's 23.2 ms have passed in";
    EXPECT_GT(sound.time(), 0);
    sound.pause();
    // A paused sound has no start on its way, so this reads true, as it does before the first
    // play.
    EXPECT_TRUE(sound.startHeard());
    sound.resume();
    EXPECT_FALSE(sound.startHeard()) << "a resumed sound is on its way again";
    step(sound, 3);
    EXPECT_TRUE(sound.startHeard());
}

TEST_P(MixerTest, SeekPauseAndResumeKeepTheClock) {
    Sound sound;
    load(sound);
    sound.play();
    step(sound, 12);
    sound.setTime(500);
    // The new position can be read at once, without a device frame in between. Later checks allow
    // one device sample, since the jump is heard from the next sample on.
    EXPECT_DOUBLE_EQ(sound.time(), 500);
    step(sound, 12);
    // 12 frames are 100 ms, so 500 becomes 600; the 6 frames after the backward jump add 50 ms to
    // 100.
    EXPECT_NEAR(sound.time(), 600, deviceFrameMs);
    sound.setTime(100); // backwards
    step(sound, 6);
    EXPECT_NEAR(sound.time(), 150, deviceFrameMs);
    sound.pause();
    const double paused = sound.time();
    step(sound, 30);
    // 30 frames go by and the time must not move at all, hence the comparison without tolerance.
    EXPECT_DOUBLE_EQ(sound.time(), paused);
    EXPECT_FALSE(sound.playing());
    sound.resume();
    step(sound, 6);
    EXPECT_NEAR(sound.time(), paused + 50, deviceFrameMs);
}

TEST_P(MixerTest, EndCallsOnCompleteExactlyOnce) {
    int completions = 0;
    Sound sound;
    load(sound, false, [&] { ++completions; });
    sound.play();
    // 119 frames are 991.7 ms of the 1000 ms tone, so it has to be still playing. The next 60 go
    // well past the end, which would show a second completion call.
    step(sound, 119);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(sound.playing());
    step(sound, 60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sound.playing());
    EXPECT_EQ(sound.time(), 0);
}

TEST_P(MixerTest, LoopWrapsTheTimeAndCompletesEachTurn) {
    int completions = 0;
    Sound sound;
    load(sound, true, [&] { ++completions; });
    sound.play();
    step(sound, 150); // 1.25 s
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sound.playing());
    // 1250 ms in a loop of 1000 ms is one completed turn and 250 ms into the next. Another 120
    // frames add one more full turn.
    EXPECT_NEAR(sound.time(), 250, 0.05);
    step(sound, 120);
    EXPECT_EQ(completions, 2);
}

// A 44100 Hz file matches the device rate, while a 22050 Hz one has to be converted. Both run
// decoded whole and streamed, since the clock must behave the same on every path.
INSTANTIATE_TEST_SUITE_P(Formats, MixerTest,
                         ::testing::Values(Format{44100, 2, false}, Format{44100, 2, true}, Format{22050, 1, false},
                                           Format{22050, 1, true}));

TEST(SoundFallback, MissingFileIsSilentTracedAndCompletes) {
    AudioOutput::reset();
    std::vector<std::string> lines;
    setTraceHook([&](const std::string& line) { lines.push_back(line); });
    int completions = 0;
    Sound sound;
    sound.loadEmbedded("assets/sounds/none.ogg", false, false, [&] { ++completions; });
    // The hook holds a reference to the local lines, so it is removed as soon as the load has been
    // traced.
    setTraceHook({});
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("assets/sounds/none.ogg"), std::string::npos);
    EXPECT_EQ(sound.length(), 0);
    sound.play();
    sound.update(frame);
    // Completion still arrives for a sound of length 0, so code that waits for the end of a
    // missing file does not wait forever.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sound.time(), 0);
}

TEST(SoundFrontEndTest, OneShotsLeaveTheListAndMusicIsKept) {
    ScopedWorkingFolder work;
    AudioOutput::reset();
    testing_media::writeTone("assets/sounds/short.ogg", 44100, 1, 0.1);
    testing_media::writeTone("assets/music/song.ogg", 44100, 2, 1.0);
    SoundFrontEnd& sound = SoundFrontEnd::global();
    sound.playMusic("assets/music/song.ogg", 0.5f, false);
    sound.play("assets/sounds/short.ogg");
    // Music is held apart from the list, so the one-shot is its sole entry.
    EXPECT_EQ(sound.list.length(), 1);
    // 30 frames are 250 ms: long enough for the 100 ms one-shot to finish and leave, while the
    // one-second song plays on.
    for (int i = 0; i < 30; ++i) {
        AudioOutput::device().advance(frame);
        sound.update(frame);
    }
    EXPECT_EQ(sound.list.length(), 0);
    ASSERT_TRUE(sound.music);
    EXPECT_NEAR(sound.music->time(), 250, 1e-6);
    EXPECT_FLOAT_EQ(sound.music->volume(), 0.5f);
    sound.destroy(true);
    EXPECT_FALSE(sound.music);
    AudioOutput::reset();
}

TEST(SoundCache, DecodedSoundsAreSharedAndPreloadHoldsThem) {
    ScopedWorkingFolder work;
    testing_media::writeTone("assets/sounds/hit.ogg", 44100, 1, 0.05);
    EXPECT_FALSE(Assets::hasCachedSound("assets/sounds/hit.ogg"));
    {
        // Both sounds end with this block. After that, neither of them keeps the decoded data
        // alive.
        Sound a, b;
        a.loadEmbedded("assets/sounds/hit.ogg");
        b.loadEmbedded("assets/sounds/hit.ogg");
        EXPECT_TRUE(Assets::hasCachedSound("assets/sounds/hit.ogg"));
    }
    AudioOutput::device().advance(frame); // the mixer lets go of finished voices as it runs
    EXPECT_FALSE(Assets::hasCachedSound("assets/sounds/hit.ogg")) << "nobody holds it any more";
    EXPECT_TRUE(Assets::preloadSound("assets/sounds/hit.ogg"));
    EXPECT_FALSE(Assets::preloadSound("assets/sounds/none.ogg"));
    // Here no Sound exists: the preload itself keeps the data until the cache is cleared.
    EXPECT_TRUE(Assets::hasCachedSound("assets/sounds/hit.ogg"));
    Assets::clearSoundCache();
    EXPECT_FALSE(Assets::hasCachedSound("assets/sounds/hit.ogg"));

    // A long sound (vocals) is streamed, never decoded whole.
    testing_media::writeTone("assets/songs/long/Voices.ogg", 8000, 1, 11);
    Sound vocals;
    // Loaded with the same default arguments as the 0.05 s hit, which was cached; this 11 s file
    // is not.
    vocals.loadEmbedded("assets/songs/long/Voices.ogg");
    EXPECT_NEAR(vocals.length(), 11000, 0.5);
    EXPECT_FALSE(Assets::hasCachedSound("assets/songs/long/Voices.ogg"));
}

TEST(SoundFrontEndTest, VolumeKeysChangeMuteAndKeepTheSetting) {
    testing_media::TempFolder store;
    Save::setStoreFolder(store.path());
    Save& save = Save::global();
    // The volume setting goes through the global Save, so it needs a bound slot before the first
    // key is pressed.
    save.bind("volumeTest", "media");
    SoundFrontEnd& sound = SoundFrontEnd::global();
    sound.setVolume(0.5f);
    sound.setMuted(false);
    Keyboard& keys = Keyboard::global();
    // Each row gives the key and the state expected after it. ZERO mutes but leaves the volume at
    // 0.5, so the PLUS that follows both unmutes and steps up to 0.6.
    const struct {
        int key;
        float volume;
        bool muted;
    } presses[] = {{Key::PLUS, 0.6f, false}, {Key::NUMPADMINUS, 0.5f, false}, {Key::ZERO, 0.5f, true},
                   {Key::PLUS, 0.6f, false}, {Key::PLUS, 0.7f, false},        {Key::MINUS, 0.6f, false}};
    for (const auto& p : presses) {
        // The first update makes the key count as just pressed for sound.update. The second takes
        // in the release, without which a repeated PLUS would look like a key still held.
        keys.press(p.key);
        keys.update();
        sound.update(frame);
        keys.release(p.key);
        keys.update();
        EXPECT_FLOAT_EQ(sound.volume(), p.volume);
        EXPECT_EQ(sound.muted(), p.muted);
        // Muting acts on the mixer's gain and leaves the stored volume as it was.
        EXPECT_FLOAT_EQ(AudioOutput::mixer().masterGain, p.muted ? 0 : p.volume);
    }
    // Twelve steps up from 0.6 would give 1.8, so the volume must stop at 1.
    for (int i = 0; i < 12; ++i) sound.changeVolume(0.1f);
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);
    // A second Save reads the slot afresh. The test has not called flush, so the volume change
    // must have stored itself.
    Save reread;
    reread.bind("volumeTest", "media");
    EXPECT_DOUBLE_EQ(reread.data.get("volume").asNumber(), 1.0f);
    EXPECT_FALSE(reread.data.get("mute").asBool(true));
    save.close();
    Save::setStoreFolder("");
    // The front end is global, so full volume is put back for the tests that follow.
    sound.setVolume(1);
}

} // namespace
