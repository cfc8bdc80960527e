#pragma once
// An audio output without sound card, for tests and headless runs: it mixes exactly as much as
// the game clock moved in advance(), so every sound's position follows the game clock exactly
// and a run is deterministic.
#include "engine/media/AudioDevice.h"
#include "engine/media/Mixer.h"

#include <vector>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer, int rate = 44100);

    int rate() const override { return rate_; }
    double heardFrame() const override { return seconds_ * rate_; }
    void advance(double seconds) override;
    // Game-clock seconds advanced so far.
    double seconds() const { return seconds_; }
    // The last mixed block (stereo floats), for tests that listen.
    const std::vector<float>& lastBlock() const { return lastBlock_; }

private:
    Mixer& mixer_;
    int rate_;
    double seconds_ = 0;
    std::vector<float> scratch_;
    std::vector<float> lastBlock_;
};

} // namespace engine
