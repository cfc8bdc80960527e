/*
 * Copies frames from the shared buffer and moves the cursor, which read() and seek() keep between
 * 0 and totalFrames().
 */
#include "engine/media/BufferSource.h"

#include <algorithm>

namespace engine {

int BufferSource::read(float* out, int frames) {
    // Takes the minimum in 64 bits, as the remaining length may not fit an int. With 1000 frames,
    // the cursor at 900 and 512 requested, n is 100; at the end it is 0.
    const int n = static_cast<int>(std::min<std::int64_t>(frames, totalFrames() - cursor_));
    if (n <= 0) return 0;
    const int ch = buffer_->channels;
    // The cursor counts frames, so it is scaled by the channel count: frame 900 in stereo starts
    // at sample 1800.
    std::copy_n(buffer_->samples.data() + cursor_ * ch, static_cast<std::size_t>(n) * ch, out);
    cursor_ += n;
    return n;
}

void BufferSource::seek(std::int64_t frame) { cursor_ = std::clamp<std::int64_t>(frame, 0, totalFrames()); }

} // namespace engine
