#pragma once
// Encodes a buffer as an Ogg Vorbis file with fixed settings and a fixed stream serial,
// so the same samples always give the same bytes.
#include <string>

namespace assetgen {

class AudioBuffer;

class OggWriter {
public:
    // Quality is libvorbis' VBR quality (-0.1 .. 1); samples are clamped to [-1, 1].
    // Throws std::runtime_error when the encoder or the file fails.
    static void write(const AudioBuffer& buffer, const std::string& path, float quality = 0.1f);
};

} // namespace assetgen
