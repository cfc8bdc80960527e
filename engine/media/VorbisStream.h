#pragma once
// An Ogg Vorbis file decoded as it plays, for music and long sounds.
#include "engine/media/SampleSource.h"

#include <memory>
#include <string>

namespace engine {

class VorbisStream : public SampleSource {
public:
    // Opens the file; null (with a trace) when it is missing, not Ogg Vorbis or its headers fail
    // VorbisHeaderCheck.
    static std::unique_ptr<VorbisStream> open(const std::string& path);
    ~VorbisStream() override;

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    std::int64_t totalFrames() const override { return total_; }
    int read(float* out, int frames) override;
    void seek(std::int64_t frame) override;

private:
    struct File;
    VorbisStream() = default;

    std::unique_ptr<File> file_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t total_ = 0;
};

} // namespace engine
