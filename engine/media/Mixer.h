#pragma once
// Adds the playing voices into the device's stereo float output. The device calls mix() (from
// its audio thread, or from the game thread for the null device); the game adds voices and sets
// the master gain from its own thread. The voice list is touched under a short lock that is never
// held while decoding.
#include "engine/media/Voice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Mixer {
public:
    Mixer();

    // Game thread: the voice plays from the next mixed block on, until it is retired.
    void add(std::shared_ptr<Voice> voice);
    // Volume of everything (the game's master volume, 0 when muted).
    std::atomic<float> masterGain{1};

    // Device: writes `frames` stereo frames (2 x frames floats) to out.
    void mix(float* out, int frames, int deviceRate);
    // Device frames mixed so far.
    double framesMixed() const { return static_cast<double>(framesMixed_.load(std::memory_order_acquire)); }

private:
    std::mutex lock_;
    std::vector<std::shared_ptr<Voice>> pending_;
    std::vector<std::shared_ptr<Voice>> voices_; // audio side
    std::atomic<std::int64_t> framesMixed_{0};
};

} // namespace engine
