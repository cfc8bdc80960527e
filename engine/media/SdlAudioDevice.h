#pragma once
// The sound card through SDL2: stereo float output at the card's rate, filled by the mixer from
// SDL's audio thread. The heard position is the frames consumed by the card, interpolated between
// callbacks with the monotonic clock and moved back by the one buffer that is queued ahead of the
// speaker; it never goes backwards.
#include "engine/media/AudioDevice.h"
#include "engine/media/Mixer.h"
#include "engine/media/SeqLocked.h"

#include <memory>

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output; null (with a trace) when there is none.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer);
    ~SdlAudioDevice() override;

    int rate() const override { return rate_; }
    double heardFrame() const override;

private:
    struct Callback {
        double framesBefore = 0; // frames mixed before the last callback
        double time = 0;         // monotonic seconds of the last callback
    };
    SdlAudioDevice(Mixer& mixer) : mixer_(mixer) {}
    static void fill(void* self, unsigned char* stream, int bytes);

    Mixer& mixer_;
    unsigned device_ = 0;
    int rate_ = 44100;
    int bufferFrames_ = 1024;
    SeqLocked<Callback> last_;
    mutable double heard_ = 0;
};

} // namespace engine
