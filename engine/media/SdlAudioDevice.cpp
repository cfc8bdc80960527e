#include "engine/media/SdlAudioDevice.h"

#include "engine/core/Trace.h"
#include "engine/media/Time.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ZQ_TRACE(std::string("no audio output: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::fill;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->device_ == 0) {
        ZQ_TRACE(std::string("no audio output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->rate_ = have.freq;
    device->bufferFrames_ = have.samples;
    device->last_.store({0, Time::monotonicSeconds()});
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::fill(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const double before = device->mixer_.framesMixed();
    device->last_.store({before, Time::monotonicSeconds()});
    device->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), device->rate_);
}

double SdlAudioDevice::heardFrame() const {
    const Callback last = last_.load();
    const double sinceCallback = Time::monotonicSeconds() - last.time;
    const double heard = std::min(last.framesBefore - bufferFrames_ + sinceCallback * rate_, last.framesBefore);
    heard_ = std::max(heard_, heard);
    return heard_;
}

} // namespace engine
