#pragma once
// The process's audio output: one mixer and the device that plays it. Until a device is chosen
// the null device is used (and nothing advances it unless the game's services do).
#include "engine/media/AudioDevice.h"
#include "engine/media/Mixer.h"

namespace engine {

class AudioOutput {
public:
    static Mixer& mixer();
    static AudioDevice& device();
    // Switches to the null device at this rate, hearing what it mixes that many frames later
    // (tests of a card's delay); its clock goes on from what the mixer has mixed.
    static void useNullDevice(int rate = 44100, int latencyFrames = 0);
    // Opens the sound card with a buffer of that many frames (512 unless told otherwise; a card
    // that runs dry moves to 1024 by itself); false (the null device stays) when there is none.
    static bool useSoundCard(int bufferFrames = 512);
    // Drops every voice and returns to a fresh null device (tests).
    static void reset();
};

} // namespace engine
