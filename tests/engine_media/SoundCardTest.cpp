// The sound card through SDL, on SDL's dummy driver (which consumes audio in real time): the
// buffer size asked for, and a heard position that starts at 0, never goes backwards and never
// runs ahead of what was mixed.
#include "engine/media/Mixer.h"
#include "engine/media/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using namespace engine;

TEST(SoundCard, OpensWithTheAskedBufferAndItsHeardPositionFollowsWhatWasMixed) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    for (int frames : {SdlAudioDevice::defaultBufferFrames, SdlAudioDevice::fallbackBufferFrames}) {
        SCOPED_TRACE(frames);
        Mixer mixer;
        auto card = SdlAudioDevice::open(mixer, frames);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->bufferFrames(), frames);
        EXPECT_GE(card->heardFrame(), 0);
        double last = 0;
        for (int i = 0; i < 60; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const double heard = card->heardFrame();
            EXPECT_GE(heard, last) << "never backwards";
            EXPECT_LE(heard, mixer.framesMixed()) << "nothing is heard before it is mixed";
            last = heard;
        }
    }
}
