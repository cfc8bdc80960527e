/*
 * Level and mixing arithmetic that works on the flat interleaved vector, so gain and peak treat
 * the channels alike. Normalising goes through peak and scale, and folding changes the buffer's
 * length for good.
 */
#include "audio/AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

AudioBuffer::AudioBuffer(int channels, int sampleRate, std::size_t frames)
    : channels_(channels), sampleRate_(sampleRate), samples_(frames * channels, 0.0f) {}

// Rounds to the nearest frame: at 1000 Hz, 0.0016 s gives 1.6 + 0.5, cut to frame 2.
std::size_t AudioBuffer::frameAt(double seconds) const {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * sampleRate_ + 0.5);
}

void AudioBuffer::mix(const AudioBuffer& other, float gain) {
    const std::size_t n = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < n; ++i) samples_[i] += other.samples_[i] * gain;
}

float AudioBuffer::peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

void AudioBuffer::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void AudioBuffer::normalizePeak(float target) {
    const float p = peak();
    // The threshold avoids dividing by a peak of zero.
    if (p > 1e-9f) scale(target / p);
}

void AudioBuffer::foldLoop(std::size_t loopFrames) {
    const std::size_t loopSamples = loopFrames * channels_;
    // loopSamples is a whole number of frames, so the wrap keeps channels aligned.
    for (std::size_t i = loopSamples; i < samples_.size(); ++i) samples_[i % loopSamples] += samples_[i];
    samples_.resize(loopSamples);
}

} // namespace assetgen
