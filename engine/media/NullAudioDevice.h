#pragma once
// An audio output without sound card, for tests and headless runs: it mixes exactly as much as
// the game clock moved in advance(), so every sound's position follows the game clock exactly
// and a run is deterministic. Given a latency, it hears what it mixed that many frames later,
// as a sound card does with the buffer it plays from.
#include "engine/media/AudioDevice.h"
#include "engine/media/Mixer.h"

#include <algorithm>
#include <vector>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer, int rate = 44100, int latencyFrames = 0);

    int rate() const override { return rate_; }
    double heardFrame() const override { return std::max(heardFrom_, seconds_ * rate_ - latency_); }
    void advance(double seconds) override;
    // Game-clock seconds advanced so far.
    double seconds() const { return seconds_; }
    // The last mixed block (stereo floats), for tests that listen.
    const std::vector<float>& lastBlock() const { return lastBlock_; }

private:
    Mixer& mixer_;
    int rate_;
    double seconds_ = 0;
    double latency_;
    double heardFrom_; // the frame heard when the device was made
    std::vector<float> scratch_;
    std::vector<float> lastBlock_;
};

} // namespace engine
