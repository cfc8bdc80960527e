#pragma once
// A block of float samples (interleaved channels) that instruments and voices mix into,
// with the level tools the recipes need before encoding (peak, normalise, loop folding).
#include <cstddef>
#include <vector>

namespace assetgen {

class AudioBuffer {
public:
    AudioBuffer(int channels, int sampleRate, std::size_t frames);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }

    // The frame index of a time in seconds (clamped at 0).
    std::size_t frameAt(double seconds) const;
    // Adds one frame; a mono buffer takes the mean of left and right. Out-of-range frames are dropped.
    void add(std::size_t frame, float left, float right) {
        if (frame >= frames()) return;
        if (channels_ == 1) {
            samples_[frame] += 0.5f * (left + right);
        } else {
            samples_[frame * 2] += left;
            samples_[frame * 2 + 1] += right;
        }
    }
    float sample(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }
    // Adds another buffer of the same layout, scaled.
    void mix(const AudioBuffer& other, float gain);
    float peak() const;
    void scale(float gain);
    // Scales so the highest absolute sample is the target (silence stays silence).
    void normalizePeak(float target);
    // Makes a seamless loop of loopFrames: what rings past the loop end is added to its start.
    void foldLoop(std::size_t loopFrames);

private:
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

} // namespace assetgen
