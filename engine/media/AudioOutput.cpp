/*
 * Owns the process's one mixer and the device built on it, created together on first use with a
 * null device. Switching devices keeps the mixer; only reset() replaces it.
 */
#include "engine/media/AudioOutput.h"

#include "engine/media/NullAudioDevice.h"
#include "engine/media/SdlAudioDevice.h"

#include <memory>

namespace engine {

namespace {

// The device is built from the mixer, so the mixer must be declared first: it is then constructed
// before the device and destroyed after it.
struct Output {
    std::unique_ptr<Mixer> mixer = std::make_unique<Mixer>();
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>(*mixer);
};

Output& output() {
    static Output out;
    return out;
}

} // namespace

Mixer& AudioOutput::mixer() { return *output().mixer; }

AudioDevice& AudioOutput::device() { return *output().device; }

void AudioOutput::useNullDevice(int rate, int latencyFrames) {
    // Ends the old device before the new one is built, so the two never use the mixer at once.
    output().device.reset();
    output().device = std::make_unique<NullAudioDevice>(mixer(), rate, latencyFrames);
}

bool AudioOutput::useSoundCard(int bufferFrames) {
    auto card = SdlAudioDevice::open(mixer(), bufferFrames);
    // The card is opened before the current device is dropped, so a failure leaves the output as
    // it was.
    if (!card) return false;
    output().device.reset();
    output().device = std::move(card);
    return true;
}

void AudioOutput::reset() {
    Output& out = output();
    // The device must go before the mixer it was built on.
    out.device.reset();
    out.mixer = std::make_unique<Mixer>();
    out.device = std::make_unique<NullAudioDevice>(*out.mixer);
}

} // namespace engine
