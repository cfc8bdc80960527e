/*
 * Decodes whole files into sample buffers and shares them by path through one process-wide table.
 * The table holds weak references, so a buffer lives only as long as its users, and a later load
 * decodes the file again. One lock guards the table and the decode count.
 */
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
    // An entry may outlive its buffer, or be left empty by a failed load, so finding the path is
    // not enough.
    return it != cache().buffers.end() && !it->second.expired();
}

int SoundBuffer::filesDecoded() {
    std::lock_guard<std::mutex> guard(cache().lock);
    return cache().decoded;
}

std::shared_ptr<const SoundBuffer> SoundBuffer::load(const std::string& path) {
    // Held during the whole decode: a second thread asking for the same path waits and then gets
    // the finished buffer.
    std::lock_guard<std::mutex> guard(cache().lock);
    if (auto cached = cache().buffers[path].lock()) return cached;

    auto stream = VorbisStream::open(path);
    if (!stream) return nullptr;
    auto buffer = std::make_shared<SoundBuffer>();
    buffer->rate = stream->rate();
    buffer->channels = stream->channels();
    // Decoded as far as the decoder goes (at most the stated length): the length a file states
    // may be far longer than what it holds, so nothing is reserved from it.
    constexpr int block = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(block) * buffer->channels);
    // 10000 stated frames are read as 4096, 4096 and 1808. If the decoder stops early, the shorter
    // buffer is still cached and returned.
    for (std::int64_t frames = 0; frames < stream->totalFrames();) {
        const int want = static_cast<int>(std::min<std::int64_t>(block, stream->totalFrames() - frames));
        const int got = stream->read(chunk.data(), want);
        if (got <= 0) break;
        buffer->samples.insert(buffer->samples.end(), chunk.begin(),
                               chunk.begin() + std::ptrdiff_t(got) * buffer->channels);
        frames += got;
    }
    buffer->samples.shrink_to_fit();
    cache().buffers[path] = buffer;
    ++cache().decoded;
    return buffer;
}

} // namespace engine
