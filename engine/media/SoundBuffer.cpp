#include "engine/media/SoundBuffer.h"

#include "engine/media/VorbisStream.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

std::shared_ptr<const SoundBuffer> SoundBuffer::load(const std::string& path) {
    static std::mutex lock;
    static std::map<std::string, std::weak_ptr<const SoundBuffer>> cache;
    std::lock_guard<std::mutex> guard(lock);
    if (auto cached = cache[path].lock()) return cached;

    auto stream = VorbisStream::open(path);
    if (!stream) return nullptr;
    auto buffer = std::make_shared<SoundBuffer>();
    buffer->rate = stream->rate();
    buffer->channels = stream->channels();
    buffer->samples.resize(static_cast<std::size_t>(stream->totalFrames() * buffer->channels));
    const int got = stream->read(buffer->samples.data(), static_cast<int>(stream->totalFrames()));
    buffer->samples.resize(static_cast<std::size_t>(got) * buffer->channels);
    cache[path] = buffer;
    return buffer;
}

} // namespace engine
