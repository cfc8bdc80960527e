#pragma once
// The mixer's side of one playing sound. The game thread controls it through atomics (start at a
// frame, run or halt, gain, looping); the audio thread reads its source, converts rate and
// channels to the device's by linear interpolation, adds it to the output and publishes where it
// is, so the game thread can tell the heard position without locks.
// Positions are "unwrapped" source frames: counted from the start frame on, continuing across
// loop wraps.
#include "engine/media/SampleSource.h"
#include "engine/media/SeqLocked.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Voice {
public:
    // What the mixer last did with the voice.
    struct Snapshot {
        std::uint64_t generation = 0; // the start request it follows
        double deviceFrame = 0;       // the device frame of the last mixed block's start
        double position = 0;          // unwrapped source frame at that device frame
        double ratio = 0;             // source frames per device frame
        double end = 0;               // unwrapped source frame at the block's end
        bool running = false;
        bool ended = false; // a sound that does not loop ran out
    };

    explicit Voice(std::unique_ptr<SampleSource> source);

    int rate() const { return rate_; }
    std::int64_t totalFrames() const { return total_; }

    // Game thread: start (or halt, with running false) at a source frame (fractional); returns the new
    // generation, which the snapshots carry once the mixer has acted on it.
    std::uint64_t start(double frame, bool running);
    Snapshot snapshot() const { return published_.load(); }

    std::atomic<float> gain{1};
    std::atomic<bool> looped{false};
    // Set when the game is done with the voice; the mixer then drops it.
    std::atomic<bool> retired{false};

    // Audio thread: adds `frames` stereo frames to out.
    void mix(float* out, int frames, int deviceRate, double deviceFrame);

private:
    bool ensure(std::int64_t index);

    std::unique_ptr<SampleSource> source_;
    const int rate_;
    const int channels_;
    const std::int64_t total_;

    std::atomic<std::uint64_t> generation_{0};
    std::atomic<double> startFrame_{0};
    std::atomic<bool> runRequest_{false};
    SeqLocked<Snapshot> published_;

    // Audio thread only.
    std::uint64_t applied_ = 0;
    bool running_ = false;
    bool ended_ = false;
    double position_ = 0;
    std::vector<float> chunk_;
    std::int64_t chunkStart_ = 0;
    std::int64_t chunkFrames_ = 0;
    std::int64_t endAt_ = -1; // unwrapped frame where a non-looping source ran out
};

} // namespace engine
