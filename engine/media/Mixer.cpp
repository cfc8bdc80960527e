/*
 * Moves newly added voices into the device's own list, drops retired ones, sums the rest and
 * applies the master gain.
 */
#include "engine/media/Mixer.h"

#include <algorithm>

namespace engine {

Mixer::Mixer() {
    pending_.reserve(64);
    voices_.reserve(64);
}

namespace {
bool isRetired(const std::shared_ptr<Voice>& voice) { return voice->retired.load(std::memory_order_relaxed); }
} // namespace

void Mixer::add(std::shared_ptr<Voice> voice) {
    // Guards pending_ alone; voices_ belongs to the mixing side and needs no lock.
    std::lock_guard<std::mutex> guard(lock_);
    // Voices that were given up before they ever played go now, even if nothing mixes for a while.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), isRetired), pending_.end());
    pending_.push_back(std::move(voice));
}

void Mixer::mix(float* out, int frames, int deviceRate) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (auto& voice : pending_) voices_.push_back(std::move(voice));
        pending_.clear();
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), isRetired), voices_.end());
    // Voices add into the buffer, so it must start silent.
    std::fill(out, out + 2 * frames, 0.0f);
    // Read before the counter advances, so all voices get the block's first frame as their time.
    const double deviceFrame = framesMixed();
    for (const auto& voice : voices_) voice->mix(out, frames, deviceRate, deviceFrame);
    const float master = masterGain.load(std::memory_order_relaxed);
    // Clamped after the gain: a sum of 1.5 at gain 0.5 passes as 0.75.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i] * master, -1.0f, 1.0f);
    framesMixed_.fetch_add(frames, std::memory_order_release);
}

} // namespace engine
