/*
 * Plays a sample source into a stereo block, stepping through it at the ratio of the two rates and
 * blending neighbouring frames. A start request is left in atomics under a new generation number,
 * and the next mix picks it up, seeks the source and resets the playing state. While mixing,
 * ensure slides a small window of decoded frames forward, and each mix ends by publishing a
 * snapshot.
 */
#include "engine/media/Voice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr std::int64_t chunkCapacity = 2048;
}

Voice::Voice(std::unique_ptr<SampleSource> source)
    : source_(std::move(source)), rate_(source_->rate()), channels_(source_->channels()),
      total_(source_->totalFrames()), chunk_(static_cast<std::size_t>(chunkCapacity * channels_)) {}

std::uint64_t Voice::start(double frame, bool running) {
    startFrame_.store(std::clamp(frame, 0.0, static_cast<double>(total_)), std::memory_order_relaxed);
    runRequest_.store(running, std::memory_order_relaxed);
    // The release here pairs with the acquire in mix: a mixer that sees the new generation also
    // sees the frame and the run flag stored before it.
    return generation_.fetch_add(1, std::memory_order_release) + 1;
}

bool Voice::ensure(std::int64_t index) {
    while (index + 1 >= chunkStart_ + chunkFrames_) {
        // Once the end is known no more is read; the last frames still play, and index == endAt_
        // is the first one refused.
        if (endAt_ >= 0) return index < endAt_;
        // Keep the frames from `index` on, then read more after them.
        const std::int64_t keepFrom = std::min(index, chunkStart_ + chunkFrames_);
        // With frames 0 to 2047 held and index 2047, one frame is kept and 2047 are read after it.
        // If a high ratio jumped past the window, keep is 0 and the loop reads on until it catches
        // up.
        const std::int64_t keep = chunkStart_ + chunkFrames_ - keepFrom;
        std::copy_n(chunk_.begin() + (keepFrom - chunkStart_) * channels_, keep * channels_, chunk_.begin());
        chunkStart_ = keepFrom;
        chunkFrames_ = keep;
        float* into = chunk_.data() + keep * channels_;
        const int room = static_cast<int>(chunkCapacity - keep);
        int got = source_->read(into, room);
        // A wrap rewinds only the source; chunkStart_ keeps counting, so positions do not jump
        // back.
        if (got == 0 && looped.load(std::memory_order_relaxed) && total_ > 0) {
            source_->seek(0);
            got = source_->read(into, room);
        }
        if (got == 0) endAt_ = chunkStart_ + chunkFrames_;
        chunkFrames_ += got;
    }
    return true;
}

void Voice::mix(float* out, int frames, int deviceRate, double deviceFrame) {
    const std::uint64_t generation = generation_.load(std::memory_order_acquire);
    if (generation != applied_) {
        applied_ = generation;
        const double frame = startFrame_.load(std::memory_order_relaxed);
        running_ = runRequest_.load(std::memory_order_relaxed);
        const auto whole = static_cast<std::int64_t>(std::floor(frame));
        source_->seek(whole);
        position_ = frame;
        chunkStart_ = whole;
        chunkFrames_ = 0;
        endAt_ = -1;
        ended_ = false;
    }
    const double ratio = static_cast<double>(rate_) / deviceRate;
    const double startPosition = position_;
    if (running_ && !ended_) {
        const float g = gain.load(std::memory_order_relaxed);
        const int right = channels_ > 1 ? 1 : 0;
        for (int i = 0; i < frames; ++i) {
            const auto index = static_cast<std::int64_t>(std::floor(position_));
            if (!ensure(index)) {
                ended_ = true;
                position_ = static_cast<double>(endAt_);
                break;
            }
            const float* a = chunk_.data() + (index - chunkStart_) * channels_;
            // The very last frame has no successor, so it is blended with itself.
            const float* b = index + 1 < chunkStart_ + chunkFrames_ ? a + channels_ : a;
            const float t = static_cast<float>(position_ - index);
            out[2 * i] += g * (a[0] + (b[0] - a[0]) * t);
            out[2 * i + 1] += g * (a[right] + (b[right] - a[right]) * t);
            position_ += ratio;
        }
    }
    published_.store(Snapshot{applied_, deviceFrame, startPosition, ratio, position_, running_, ended_});
}

} // namespace engine
