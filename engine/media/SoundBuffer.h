#pragma once
// A short sound decoded once into memory and shared by every sound that plays it, cached by file
// path while anyone uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundBuffer {
public:
    int rate = 44100;
    int channels = 1;
    // Interleaved samples, frames x channels.
    std::vector<float> samples;

    std::int64_t frames() const { return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0; }

    // The decoded file (cached); null (with a trace) when it cannot be decoded.
    static std::shared_ptr<const SoundBuffer> load(const std::string& path);
    // True while a decoded copy of the file is alive.
    static bool isCached(const std::string& path);
    // How many files were decoded so far (cache hits do not count); lets a screen check that it
    // decodes nothing while it runs.
    static int filesDecoded();
};

} // namespace engine
