// The Ogg Vorbis header check, and the decoder behind it: whatever the check lets through is
// decoded (a few seconds of it) without taking the program down.
#include "engine/media/VorbisHeaderCheck.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// A read position over bytes owned by the caller. It stays within 0 to size, so size - at cannot
// wrap around.
struct Memory {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Follows fread: the result counts items, not bytes, and 0 at the end of the data tells the
// decoder there is no more.
std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    Memory& m = *static_cast<Memory*>(source);
    const std::size_t n = std::min(size * count, m.size - m.at);
    std::memcpy(into, m.data + m.at, n);
    m.at += n;
    return size ? n / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    Memory& m = *static_cast<Memory*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m.at) : ogg_int64_t(m.size);
    // A target outside the data fails and leaves the position unchanged; the exact end is allowed.
    if (base + offset < 0 || base + offset > ogg_int64_t(m.size)) return -1;
    m.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!engine::VorbisHeaderCheck::checkBytes(std::string_view(reinterpret_cast<const char*>(data), size)).empty())
        return 0;
    Memory memory{data, size};
    OggVorbis_File file;
    // There is no close callback because the bytes are not this code's to release.
    if (ov_open_callbacks(&memory, &file, nullptr, 0, {readMemory, seekMemory, nullptr, tellMemory}) != 0) return 0;
    long total = 0;
    // A hole adds nothing to total, so the pass count also bounds the loop. The other limit is
    // 192000 samples per channel, four seconds at 48 kHz.
    for (int i = 0; i < 4096 && total < 48000 * 4; ++i) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&file, &pcm, 1024, &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        total += got;
    }
    ov_clear(&file);
    return 0;
}
