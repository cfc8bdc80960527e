#pragma once
// Where a playing sound takes its samples from: read interleaved float frames in order, jump to a
// frame. Implemented by a decoded buffer (short sounds, shared) and an Ogg stream (music).
#include <cstdint>

namespace engine {

class SampleSource {
public:
    virtual ~SampleSource() = default;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Frames in the whole sound.
    virtual std::int64_t totalFrames() const = 0;
    // Reads up to `frames` frames into out (frames x channels floats); 0 at the end.
    virtual int read(float* out, int frames) = 0;
    // Moves to a frame (clamped to the sound).
    virtual void seek(std::int64_t frame) = 0;
};

} // namespace engine
