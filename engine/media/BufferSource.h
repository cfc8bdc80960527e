/*
 * Lets several players read one decoded sound at the same time: the samples are shared and
 * constant, while each source has its own position.
 */
#pragma once
// Plays a shared decoded sound through its own cursor.
#include "engine/media/SampleSource.h"
#include "engine/media/SoundBuffer.h"

#include <memory>

namespace engine {

class BufferSource : public SampleSource {
public:
    // The buffer must not be null, since every method dereferences it without a check.
    explicit BufferSource(std::shared_ptr<const SoundBuffer> buffer) : buffer_(std::move(buffer)) {}
    int rate() const override { return buffer_->rate; }
    int channels() const override { return buffer_->channels; }
    std::int64_t totalFrames() const override { return buffer_->frames(); }
    int read(float* out, int frames) override;
    void seek(std::int64_t frame) override;

private:
    std::shared_ptr<const SoundBuffer> buffer_;
    // The next frame to read, counted in frames rather than samples, so it does not depend on the
    // channel count.
    std::int64_t cursor_ = 0;
};

} // namespace engine
