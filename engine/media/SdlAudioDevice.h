#pragma once
// The sound card through SDL2: stereo float output at the card's rate, filled by the mixer from
// SDL's audio thread, with a small buffer (512 frames, about 11.6 ms at 44.1 kHz) unless asked
// otherwise. A card that keeps calling for audio later than its buffer lasts (it ran dry) is
// opened again with 1024 frames. The heard position is 0 until the card first asks for audio;
// after that it is the frames consumed by the card, interpolated between requests with the
// monotonic clock and moved back by the frames of the last request, which the card still plays
// ahead of the speaker. It never goes backwards.
#include "engine/media/AudioDevice.h"
#include "engine/media/Mixer.h"
#include "engine/media/SeqLocked.h"

#include <atomic>
#include <memory>

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int defaultBufferFrames = 512;
    static constexpr int fallbackBufferFrames = 1024;
    // Late requests (each later than one and a half buffers) before the larger buffer is taken.
    static constexpr int lateRequestsBeforeFallback = 3;

    // Opens the default output with a buffer of that many frames; null (with a trace) when
    // there is none.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer, int bufferFrames = defaultBufferFrames);
    ~SdlAudioDevice() override;

    int rate() const override { return rate_; }
    double heardFrame() const override;
    // Reopens the card with the larger buffer once it ran dry often enough (on the game's thread).
    void advance(double seconds) override;

    // Frames of the card's buffer as opened.
    int bufferFrames() const { return bufferFrames_; }
    // Requests that came later than the buffer lasts, since the card was opened.
    int lateRequests() const { return late_.load(); }

private:
    struct Callback {
        double framesBefore = 0; // frames mixed before the last request
        double frames = 0;       // frames the last request asked for
        double time = 0;         // monotonic seconds of the last request
        bool started = false;    // the card asked for audio at least once
    };
    SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    bool openCard(int bufferFrames);
    static void fill(void* self, unsigned char* stream, int bytes);

    Mixer& mixer_;
    unsigned device_ = 0;
    int rate_ = 44100;
    int bufferFrames_ = defaultBufferFrames;
    SeqLocked<Callback> last_;
    std::atomic<int> late_{0};
    mutable double heard_ = 0;
};

} // namespace engine
