/*
 * Streams an audio buffer through libvorbis into a temporary Ogg file and renames it once
 * complete. Headers go out first, then the samples in chunks; after each chunk drain moves
 * finished packets into pages and full pages into the file. An end marker and a last flush push
 * out what remains before the encoder state is freed.
 */
#include "audio/OggWriter.h"

#include "audio/AudioBuffer.h"
#include "audio/SeededRandom.h"
#include "common/FileOut.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace assetgen {
namespace {

// The stream serial comes from the file name, so every file has its own fixed serial.
int serialFor(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // Only the name after the last slash counts, so the folder does not alter the serial; the mask
    // keeps it from being negative.
    return static_cast<int>(SeededRandom::seedFrom(slash == std::string::npos ? path : path.substr(slash + 1)) &
                            0x7fffffff);
}

// Owns the file handle so that an exception still closes it, and gathers write errors until close
// reports them.
class OggFile {
public:
    explicit OggFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (!file_) throw std::runtime_error("cannot write " + path);
    }
    ~OggFile() {
        if (file_) std::fclose(file_);
    }
    void put(const ogg_page& page) {
        // After one failed write ok_ stays false and later pages are skipped.
        ok_ = ok_ && std::fwrite(page.header, 1, page.header_len, file_) == static_cast<size_t>(page.header_len);
        ok_ = ok_ && std::fwrite(page.body, 1, page.body_len, file_) == static_cast<size_t>(page.body_len);
    }
    bool close() {
        const bool closed = std::fclose(file_) == 0;
        // Stops the destructor from closing the handle a second time.
        file_ = nullptr;
        return closed && ok_;
    }

private:
    std::FILE* file_;
    bool ok_ = true;
};

} // namespace

void OggWriter::write(const AudioBuffer& buffer, const std::string& path, float quality) {
    FileOut::makeParents(path);
    const std::string temporary = path + ".tmp";
    OggFile file(temporary);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, buffer.channels(), buffer.sampleRate(), quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refused the settings for " + path);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serialFor(path));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // The three header packets must come first and in this order; flushing them makes the audio
    // start on a fresh page.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) file.put(page);

    // Hands finished blocks to the stream and writes its full pages.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) file.put(page);
            }
        }
    };
    const std::size_t total = buffer.frames();
    const int channels = buffer.channels();
    constexpr std::size_t chunk = 4096;
    // Feeds at most 4096 frames at a time: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t done = 0; done < total; done += chunk) {
        const std::size_t n = std::min(chunk, total - done);
        float** input = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (int c = 0; c < channels; ++c) input[c][i] = std::clamp(buffer.sample(done + i, c), -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // Writing zero samples marks the end of the stream, so the encoder releases its last blocks to
    // drain.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) file.put(page);

    // Freed in reverse order of setup, since later states refer to earlier ones.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!file.close()) throw std::runtime_error("cannot write " + temporary);
    FileOut::commit(temporary, path);
}

} // namespace assetgen
