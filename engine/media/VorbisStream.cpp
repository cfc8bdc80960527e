/*
 * Decodes an Ogg Vorbis file piece by piece through vorbisfile. Opening first runs the header
 * check, then lets the library open the file and takes rate, channels and length from it; a stream
 * object is returned only if all of that worked. Reads then continue from wherever the last read
 * or seek left the decoder.
 */
#include "engine/media/VorbisStream.h"

#include "engine/core/Trace.h"
#include "engine/media/VorbisHeaderCheck.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

struct VorbisStream::File {
    OggVorbis_File vf{};
    // Set only after ov_fopen succeeds, so the destructor never clears a file that failed to open.
    bool open = false;
    ~File() {
        if (open) ov_clear(&vf);
    }
};

std::unique_ptr<VorbisStream> VorbisStream::open(const std::string& path) {
    // The decoder trusts the setup header's counts; a damaged one can crash it mid-song.
    if (const std::string problem = VorbisHeaderCheck::checkFile(path); !problem.empty()) {
        ZQ_TRACE("cannot decode sound " + path + ": " + problem);
        return nullptr;
    }
    std::unique_ptr<VorbisStream> stream(new VorbisStream());
    stream->file_ = std::make_unique<File>();
    OggVorbis_File& vf = stream->file_->vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        ZQ_TRACE("cannot decode sound " + path);
        return nullptr;
    }
    stream->file_->open = true;
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total is negative when the file cannot be seeked.
    if (!info || info->channels <= 0 || info->rate <= 0 || total < 0) {
        ZQ_TRACE("cannot decode sound " + path + ": unsupported stream");
        return nullptr;
    }
    stream->rate_ = static_cast<int>(info->rate);
    stream->channels_ = info->channels;
    stream->total_ = total;
    return stream;
}

// Defined here because deleting file_ needs the complete File type.
VorbisStream::~VorbisStream() = default;

int VorbisStream::read(float* out, int frames) {
    int done = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&file_->vf, &pcm, frames - done, &section);
        // A hole is a gap in the data; decoding goes on after it.
        if (got == OV_HOLE) continue;
        // 0 is the end and other negatives are errors; both return the frames gathered so far.
        if (got <= 0) break;
        // A chained file may change its layout; samples are mapped to the first section's channels.
        const int sectionChannels = ov_info(&file_->vf, section)->channels;
        for (long f = 0; f < got; ++f)
            for (int c = 0; c < channels_; ++c)
                out[(done + f) * channels_ + c] = pcm[std::min(c, sectionChannels - 1)][f];
        done += static_cast<int>(got);
    }
    return done;
}

void VorbisStream::seek(std::int64_t frame) { ov_pcm_seek(&file_->vf, std::clamp<std::int64_t>(frame, 0, total_)); }

} // namespace engine
