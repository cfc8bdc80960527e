#include "engine/media/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int blockFrames = 4096;
}

NullAudioDevice::NullAudioDevice(Mixer& mixer, int rate, int latencyFrames)
    : mixer_(mixer), rate_(rate > 0 ? rate : 44100), seconds_(mixer.framesMixed() / rate_),
      latency_(std::max(latencyFrames, 0)), heardFrom_(seconds_ * rate_), scratch_(2 * blockFrames) {}

void NullAudioDevice::advance(double seconds) {
    if (!(seconds > 0)) return;
    seconds_ += seconds;
    // Mix up to the frame now heard, so positions read between advances never run ahead of it.
    const double target = std::ceil(seconds_ * rate_ - 1e-6);
    lastBlock_.clear();
    while (mixer_.framesMixed() < target) {
        const int frames = static_cast<int>(std::min<double>(blockFrames, target - mixer_.framesMixed()));
        mixer_.mix(scratch_.data(), frames, rate_);
        lastBlock_.insert(lastBlock_.end(), scratch_.begin(), scratch_.begin() + 2 * frames);
    }
}

} // namespace engine
