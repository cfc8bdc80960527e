/*
 * Plays the mixer through an SDL device and estimates which mixed frame is being heard. SDL calls
 * fill() on its own thread; fill() records a snapshot in last_ and mixes the request. heardFrame()
 * extends the snapshot by the time passed since, and advance() opens the device again with a
 * larger buffer when fill() has counted too many late requests.
 */
#include "engine/media/SdlAudioDevice.h"

#include "engine/core/Trace.h"
#include "engine/media/Time.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ZQ_TRACE(std::string("no audio output: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    if (!device->openCard(std::clamp(bufferFrames, 64, 8192))) {
        ZQ_TRACE(std::string("no audio output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return device;
}

bool SdlAudioDevice::openCard(int bufferFrames) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudioDevice::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL may choose another rate but converts format and channels itself. The device opens
    // paused, so rate_ and last_ are set before fill() can run.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) return false;
    rate_ = have.freq;
    bufferFrames_ = have.samples;
    late_ = 0;
    last_.store({mixer_.framesMixed(), 0, 0, false});
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::fill(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    const double now = Time::monotonicSeconds();
    // The limit is one and a half times the playing time of the last request: 512 frames at 44100
    // Hz last 11.6 ms, so a gap above 17.4 ms counts as late.
    const Callback previous = device->last_.load();
    // The card drained the last request before asking again: it ran dry in between.
    if (previous.started && now - previous.time > 1.5 * previous.frames / device->rate_) ++device->late_;
    device->last_.store({device->mixer_.framesMixed(), static_cast<double>(frames), now, true});
    device->mixer_.mix(reinterpret_cast<float*>(stream), frames, device->rate_);
}

double SdlAudioDevice::heardFrame() const {
    const Callback last = last_.load();
    if (!last.started) return heard_; // nothing has reached the card yet
    const double sinceCallback = Time::monotonicSeconds() - last.time;
    // The request before the latest one is taken to be playing now. With framesBefore 4096, frames
    // 512 and 5 ms gone, that is 3584 + 220.5 = 3804.5, and never more than 4096.
    const double heard = std::min(last.framesBefore - last.frames + sinceCallback * rate_, last.framesBefore);
    // A new callback can lower the estimate; the maximum keeps the position from running back.
    heard_ = std::max(heard_, heard);
    return heard_;
}

void SdlAudioDevice::advance(double) {
    if (bufferFrames_ >= fallbackBufferFrames || late_.load() < lateRequestsBeforeFallback) return;
    ZQ_TRACE("audio output ran dry " + std::to_string(late_.load()) + " times with " + std::to_string(bufferFrames_) +
             " frames; opening it again with " + std::to_string(fallbackBufferFrames));
    // Done here and not in fill(), because SDL must not close a device from its own callback.
    SDL_CloseAudioDevice(device_);
    if (!openCard(fallbackBufferFrames)) {
        ZQ_TRACE(std::string("audio output could not be opened again: ") + SDL_GetError());
        late_ = 0;
        bufferFrames_ = fallbackBufferFrames; // no more attempts
    }
}

} // namespace engine
