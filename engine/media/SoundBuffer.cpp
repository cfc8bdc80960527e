#include "engine/media/SoundBuffer.h"

#include "engine/media/VorbisStream.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct Cache {
    std::mutex lock;
    std::map<std::string, std::weak_ptr<const SoundBuffer>> buffers;
    int decoded = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

bool SoundBuffer::isCached(const std::string& path) {
    std::lock_guard<std::mutex> guard(cache().lock);
    const auto it = cache().buffers.find(path);
    return it != cache().buffers.end() && !it->second.expired();
}

int SoundBuffer::filesDecoded() {
    std::lock_guard<std::mutex> guard(cache().lock);
    return cache().decoded;
}

std::shared_ptr<const SoundBuffer> SoundBuffer::load(const std::string& path) {
    std::lock_guard<std::mutex> guard(cache().lock);
    if (auto cached = cache().buffers[path].lock()) return cached;

    auto stream = VorbisStream::open(path);
    if (!stream) return nullptr;
    auto buffer = std::make_shared<SoundBuffer>();
    buffer->rate = stream->rate();
    buffer->channels = stream->channels();
    buffer->samples.resize(static_cast<std::size_t>(stream->totalFrames() * buffer->channels));
    const int got = stream->read(buffer->samples.data(), static_cast<int>(stream->totalFrames()));
    buffer->samples.resize(static_cast<std::size_t>(got) * buffer->channels);
    cache().buffers[path] = buffer;
    ++cache().decoded;
    return buffer;
}

} // namespace engine
