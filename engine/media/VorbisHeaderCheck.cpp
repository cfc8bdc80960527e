/*
 * Walks Ogg data page by page and checks the header packets of each Vorbis stream in it, returning
 * an empty string for success and a reason otherwise. FileScan cuts the input into pages and hands
 * them by serial number to a StreamHeaders, which joins them into packets and calls the three
 * packet checks in order. Those read bit by bit through BitReader, whose reads past the end give 0
 * and set a sticky flag, so that flag has to be tested before a result counts as good. The channel
 * count from the first packet is needed by the third.
 */
#include "engine/media/VorbisHeaderCheck.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Bits are packed from the low bit of each byte up, as the Vorbis packets store them.
class BitReader {
public:
    explicit BitReader(std::string_view data) : data_(data) {}

    // Reads n bits (0..32); past the end of the packet it reads 0 and sets ended().
    std::uint32_t read(int n) {
        // n may be 0, which yields 0 without touching ended(); the mapping of a mono stream relies
        // on that.
        std::uint32_t value = 0;
        for (int i = 0; i < n; ++i) {
            const std::size_t byte = bit_ >> 3;
            if (byte >= data_.size()) {
                ended_ = true;
                return 0;
            }
            // The first bit read becomes the lowest bit of the value: from the byte 0xB4, two
            // reads of 4 bits give 4 and then 11.
            value |= static_cast<std::uint32_t>((static_cast<unsigned char>(data_[byte]) >> (bit_ & 7)) & 1) << i;
            ++bit_;
        }
        return value;
    }
    bool ended() const { return ended_; }
    // Skips n bits at once (comment texts, value tables).
    void skip(std::uint64_t n) {
        // Comparing n with the bits left, instead of adding it to bit_ first, keeps a huge n from
        // wrapping around.
        if (n > data_.size() * 8ull - std::min<std::uint64_t>(bit_, data_.size() * 8ull)) {
            ended_ = true;
            bit_ = data_.size() * 8;
            return;
        }
        bit_ += n;
    }

private:
    std::string_view data_;
    std::uint64_t bit_ = 0;
    bool ended_ = false;
};

int ilog(std::uint32_t x) {
    // Counts the bits needed to write x: 0 gives 0, 1 gives 1, 7 gives 3 and 8 gives 4.
    int bits = 0;
    while (x) {
        ++bits;
        x >>= 1;
    }
    return bits;
}

// The largest r with r^dimensions <= entries (dimensions >= 1).
std::uint64_t lookup1Values(std::uint32_t entries, std::uint32_t dimensions) {
    const auto fits = [&](std::uint64_t r) {
        std::uint64_t power = 1;
        for (std::uint32_t d = 0; d < dimensions; ++d) {
            power *= r;
            // Leaving as soon as the limit is passed keeps power small enough that the next
            // product cannot overflow.
            if (power > entries) return false;
        }
        return true;
    };
    std::uint64_t low = 0, high = std::uint64_t(entries) + 1; // fits(low), !fits(high)
    // Bisects between a value that fits and one that does not. For 100 entries and 2 dimensions,
    // mid goes 50, 25, 12, 6, 9, 10, 11 and the result is 10, as 11 * 11 is already 121.
    while (high - low > 1) {
        const std::uint64_t mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// The decoder keeps a book's value table in memory, and refuses books whose entries and
// dimensions take more than 24 bits together; refusing them here keeps the counts small.
constexpr int maxBookBits = 24;
// A floor 1 holds at most this many points (the two ends and 63 more).
constexpr std::uint32_t maxFloor1Points = 65;

// What later sections need to know of a codebook; code lengths and table values are checked or
// skipped while reading and not kept.
struct Book {
    std::uint32_t dimensions = 0;
    std::uint32_t entries = 0;
    bool values = false; // has a value mapping (lookup type 1 or 2)
};

std::string readBook(BitReader& in, Book& book) {
    if (in.read(24) != 0x564342) return "codebook sync pattern missing";
    book.dimensions = in.read(16);
    book.entries = in.read(24);
    if (in.ended()) return "setup ends inside a codebook";
    if (book.dimensions == 0) return "codebook of 0 dimensions";
    if (book.entries == 0) return "codebook of 0 entries";
    // Bounds entries * dimensions below 2^24, and with it the loops below. With 2 dimensions (2
    // bits) a book may have entries of up to 22 bits, that is 4194303.
    if (ilog(book.dimensions) + ilog(book.entries) > maxBookBits) return "codebook too large";
    // Code lengths; the sum of 2^-length over the used entries may not exceed 1 (no code would
    // be left for some entry).
    std::uint64_t kraft = 0;
    // Counts in units of 2^-32, so a full tree is exactly 2^32: length 1 adds 2^31 and length 32
    // adds 1. The length must be 1 to 32 for the shift to be valid.
    const auto addLength = [&](std::uint32_t length) { kraft += std::uint64_t(1) << (32 - length); };
    if (in.read(1)) { // ordered
        std::uint32_t current = 0;
        std::uint32_t length = in.read(5) + 1;
        while (current < book.entries) {
            if (length > 32) return "codebook code longer than 32 bits";
            // Reads how many of the following entries share this length. With 10 entries left the
            // field has 4 bits and can say up to 15, so it is compared with the rest below. A
            // count of 0 is allowed and just moves on to the next length; the limit of 32 ends a
            // run of them.
            const std::uint32_t number = in.read(ilog(book.entries - current));
            if (in.ended()) return "setup ends inside a codebook";
            if (number > book.entries - current) return "codebook lengths run past its entries";
            // Stops adding once the tree is overfull, since the verdict after the loop is then
            // settled.
            for (std::uint32_t i = 0; i < number && kraft <= (std::uint64_t(1) << 32); ++i) addLength(length);
            current += number;
            ++length;
        }
    } else {
        const bool sparse = in.read(1);
        for (std::uint32_t i = 0; i < book.entries; ++i) {
            // In a sparse book a 0 flag marks an unused entry, which has no length field and takes
            // no room in the tree.
            if (sparse && !in.read(1)) continue;
            addLength(in.read(5) + 1);
            if (in.ended()) return "setup ends inside a codebook";
        }
    }
    if (kraft > (std::uint64_t(1) << 32)) return "codebook lengths overfill the code tree";
    const std::uint32_t lookupType = in.read(4);
    if (lookupType > 2) return "codebook lookup type " + std::to_string(lookupType);
    if (lookupType > 0) {
        in.read(32); // minimum value
        in.read(32); // delta value
        const std::uint32_t valueBits = in.read(4) + 1;
        in.read(1); // sequence flag
        // Type 1 stores one short list shared by all dimensions, type 2 a value for each entry and
        // dimension. For 81 entries of 4 dimensions that is 3 values (3^4 = 81) against 324.
        const std::uint64_t count = lookupType == 1 ? lookup1Values(book.entries, book.dimensions)
                                                    : std::uint64_t(book.entries) * book.dimensions;
        if (count == 0) return "codebook of no values";
        in.skip(count * valueBits);
        book.values = true;
    }
    // Also catches a sparse book cut off among its flags: the missing flags read as 0, so the loop
    // above skips those entries without noticing.
    if (in.ended()) return "setup ends inside a codebook";
    return {};
}

std::string readFloor(BitReader& in, const std::vector<Book>& books) {
    const std::uint32_t type = in.read(16);
    if (type == 0) {
        const std::uint32_t order = in.read(8);
        const std::uint32_t rate = in.read(16);
        const std::uint32_t barkMapSize = in.read(16);
        in.read(6); // amplitude bits
        in.read(8); // amplitude offset
        const std::uint32_t count = in.read(4) + 1;
        for (std::uint32_t i = 0; i < count; ++i)
            if (in.read(8) >= books.size()) return "floor book out of range";
        if (order == 0 || rate == 0 || barkMapSize == 0) return "floor 0 of order, rate or bark map size 0";
        // Missing fields read as 0, which can pass as book 0, so the end is tested before the
        // floor is accepted.
        return in.ended() ? "setup ends inside a floor" : "";
    }
    if (type != 1) return "floor type " + std::to_string(type);
    const std::uint32_t partitions = in.read(5);
    std::vector<std::uint32_t> partitionClass(partitions);
    std::uint32_t maxClass = 0;
    for (std::uint32_t& c : partitionClass) {
        c = in.read(4);
        maxClass = std::max(maxClass, c);
    }
    std::vector<std::uint32_t> classDimensions;
    // Without partitions no class is stored at all; maxClass would still be 0 and the loop would
    // eat the bits of one class.
    if (partitions > 0) {
        for (std::uint32_t c = 0; c <= maxClass; ++c) {
            classDimensions.push_back(in.read(3) + 1);
            const std::uint32_t subclasses = in.read(2);
            // The class book is present only if there are subclasses. A value of 2 means one class
            // book followed by 1 << 2 = 4 subclass books; 0 means no class book and a single
            // subclass book.
            if (subclasses && in.read(8) >= books.size()) return "floor class book out of range";
            for (std::uint32_t s = 0; s < (1u << subclasses); ++s) {
                const std::uint32_t book = in.read(8); // stored plus one; 0 means none
                // The stored number is one higher than the index, so with 10 books 10 is still
                // valid and means book 9.
                if (book > books.size()) return "floor subclass book out of range";
            }
        }
    }
    in.read(2); // multiplier
    const int rangeBits = static_cast<int>(in.read(4));
    // The two ends are implied and not stored. With 7 range bits they are 0 and 128, and the
    // stored points lie in 0 to 127.
    std::vector<std::uint32_t> xs{0, 1u << rangeBits};
    for (std::uint32_t p = 0; p < partitions; ++p) {
        for (std::uint32_t d = 0; d < classDimensions[partitionClass[p]]; ++d) {
            xs.push_back(in.read(rangeBits));
            // Needed because the fields allow far more: 31 partitions of 8 points would give 248
            // besides the ends.
            if (xs.size() > maxFloor1Points) return "floor 1 of more than 65 points";
        }
    }
    if (in.ended()) return "setup ends inside a floor";
    // Sorting puts equal points side by side. The curve is interpolated between neighbouring
    // points, which divides by their distance, so that must not be 0.
    std::sort(xs.begin(), xs.end());
    if (std::adjacent_find(xs.begin(), xs.end()) != xs.end()) return "floor 1 repeats a point";
    return {};
}

std::string readResidue(BitReader& in, const std::vector<Book>& books) {
    const std::uint32_t type = in.read(16);
    if (type > 2) return "residue type " + std::to_string(type);
    const std::uint32_t begin = in.read(24);
    const std::uint32_t end = in.read(24);
    const std::uint32_t partitionSize = in.read(24) + 1;
    const std::uint32_t classifications = in.read(6) + 1;
    const std::uint32_t classbook = in.read(8);
    if (in.ended()) return "setup ends inside a residue";
    if (begin > end) return "residue begins after its end";
    if (partitionSize == 0) return "residue partition size 0";
    if (classbook >= books.size()) return "residue classbook out of range";
    // Each classbook entry names one classification per dimension.
    std::uint64_t combinations = 1;
    // Requires classifications^dimensions <= entries, so that every combination has an entry. With
    // 10 classifications and 2 dimensions the book needs at least 100 entries. The classbook index
    // must be checked before this loop uses it.
    for (std::uint32_t d = 0; d < books[classbook].dimensions; ++d) {
        combinations *= classifications;
        if (combinations > books[classbook].entries) return "residue classbook too small for its classifications";
    }
    std::vector<std::uint32_t> cascade(classifications);
    for (std::uint32_t& c : cascade) {
        // Builds an 8-bit mask of the stages in use, with the upper five bits stored only after a
        // set flag. Low bits 5, a set flag and upper bits 2 give 5 | 16 = 21, which is stages 0, 2
        // and 4.
        c = in.read(3);
        if (in.read(1)) c |= in.read(5) << 3;
    }
    // All masks come first in the packet and the books after them, one for each set bit, so this
    // takes a second pass.
    for (const std::uint32_t c : cascade)
        for (int stage = 0; stage < 8; ++stage)
            if (c & (1u << stage)) {
                const std::uint32_t book = in.read(8);
                // Tested before the index, because a read past the end would look like book 0.
                if (in.ended()) return "setup ends inside a residue";
                if (book >= books.size()) return "residue book out of range";
                if (!books[book].values) return "residue book without values";
            }
    return in.ended() ? "setup ends inside a residue" : "";
}

std::string readMapping(BitReader& in, int channels, std::size_t floors, std::size_t residues) {
    const std::uint32_t type = in.read(16);
    if (type != 0) return "mapping type " + std::to_string(type);
    const std::uint32_t submaps = in.read(1) ? in.read(4) + 1 : 1;
    if (in.read(1)) {
        const std::uint32_t steps = in.read(8) + 1;
        // Field width for a channel number: 1 bit for stereo, 3 bits for six channels. Three bits
        // can also say 6 or 7, so the range is checked too. For mono the width is 0, both numbers
        // read as 0, and the coupling is refused as a channel paired with itself.
        const int bits = ilog(static_cast<std::uint32_t>(channels - 1));
        for (std::uint32_t s = 0; s < steps; ++s) {
            const std::uint32_t magnitude = in.read(bits);
            const std::uint32_t angle = in.read(bits);
            if (magnitude == angle || magnitude >= std::uint32_t(channels) || angle >= std::uint32_t(channels))
                return "mapping couples a channel that is not there";
        }
    }
    if (in.read(2) != 0) return "mapping reserved bits set";
    // The submap of each channel is stored only when there is a choice; otherwise all channels use
    // submap 0.
    if (submaps > 1)
        for (int c = 0; c < channels; ++c)
            if (in.read(4) >= submaps) return "mapping channel on a submap that is not there";
    for (std::uint32_t s = 0; s < submaps; ++s) {
        in.read(8); // unused time configuration
        if (in.read(8) >= floors) return "mapping floor out of range";
        if (in.read(8) >= residues) return "mapping residue out of range";
    }
    return in.ended() ? "setup ends inside a mapping" : "";
}

// The common start of every header: the packet type and "vorbis".
bool headerStart(BitReader& in, std::uint32_t type) {
    // The type is 1 for the identification, 3 for the comment and 5 for the setup header.
    if (in.read(8) != type) return false;
    for (const char c : std::string_view("vorbis"))
        if (in.read(8) != static_cast<unsigned char>(c)) return false;
    return !in.ended();
}

// The header packets of one logical stream as its pages arrive.
struct StreamHeaders {
    ogg_stream_state state{};
    int packets = 0; // header packets checked so far
    int channels = 0;
    bool vorbis = true;

    explicit StreamHeaders(int serial) { ogg_stream_init(&state, serial); }
    ~StreamHeaders() { ogg_stream_clear(&state); }
    // The libogg state owns memory that the destructor frees, so a copy would free it twice.
    StreamHeaders(const StreamHeaders&) = delete;
    StreamHeaders& operator=(const StreamHeaders&) = delete;

    bool done() const { return !vorbis || packets == 3; }

    // Checks the header packets this page completes.
    std::string take(ogg_page& page) {
        if (done() || ogg_stream_pagein(&state, &page) != 0) return {};
        ogg_packet packet;
        while (!done()) {
            // A page may complete several packets or none. 0 means the next packet needs another
            // page, and a negative result means a gap in the data.
            const int got = ogg_stream_packetout(&state, &packet);
            if (got == 0) break;
            if (got < 0) return "header pages missing";
            // The view points into memory held by the stream state, so it must be used up before
            // the next packet is taken.
            const std::string_view bytes(reinterpret_cast<const char*>(packet.packet),
                                         static_cast<std::size_t>(std::max<long>(packet.bytes, 0)));
            std::string problem;
            if (packets == 0) {
                BitReader start(bytes);
                if (!headerStart(start, 1)) {
                    vorbis = false; // another codec's stream; the decoder skips it
                    return {};
                }
                // Fills in channels, which the setup check two packets later depends on.
                problem = VorbisHeaderCheck::checkIdentification(bytes, channels);
            } else if (packets == 1) {
                problem = VorbisHeaderCheck::checkComment(bytes);
            } else {
                problem = VorbisHeaderCheck::checkSetup(bytes, channels);
            }
            if (!problem.empty()) return problem;
            ++packets;
        }
        return {};
    }
};

// Feeds Ogg data in and checks each stream's headers as the pages come.
class FileScan {
public:
    FileScan() { ogg_sync_init(&sync_); }
    ~FileScan() { ogg_sync_clear(&sync_); }
    FileScan(const FileScan&) = delete;
    FileScan& operator=(const FileScan&) = delete;

    std::string feed(const char* data, std::size_t size) {
        // libogg lends the space to write into and learns only from ogg_sync_wrote how much of it
        // was filled.
        char* into = ogg_sync_buffer(&sync_, static_cast<long>(size));
        if (!into) return "out of memory";
        std::copy_n(data, size, into);
        ogg_sync_wrote(&sync_, static_cast<long>(size));
        ogg_page page;
        for (int got; (got = ogg_sync_pageout(&sync_, &page)) != 0;) {
            if (got < 0) continue; // skipped bytes before a page: the decoder resyncs too
            const int serial = ogg_page_serialno(&page);
            if (ogg_page_bos(&page)) {
                // A chained file may use a serial number again. The old entry has to go first, as
                // emplace leaves an existing key alone.
                streams_.erase(serial);
                streams_.emplace(serial, std::make_unique<StreamHeaders>(serial));
                ++found_;
            }
            const auto it = streams_.find(serial);
            // Streams leave the map once their headers are done, so their audio pages end up here
            // and cost no more work.
            if (it == streams_.end()) continue;
            std::string problem = it->second->take(page);
            if (!problem.empty()) return problem;
            if (it->second->done()) {
                if (it->second->vorbis) ++vorbis_;
                streams_.erase(it);
            }
        }
        return {};
    }
    std::string finish() const {
        if (vorbis_ == 0 && streams_.empty()) return found_ ? "no Vorbis stream" : "not an Ogg file";
        return {};
    }

private:
    ogg_sync_state sync_{};
    std::map<int, std::unique_ptr<StreamHeaders>> streams_;
    int found_ = 0;
    int vorbis_ = 0;
};

} // namespace

std::string VorbisHeaderCheck::checkIdentification(std::string_view packet, int& channels) {
    BitReader in(packet);
    if (!headerStart(in, 1)) return "not a Vorbis identification header";
    const std::uint32_t version = in.read(32);
    // Set before the checks below, so the caller's value changes even when the header is refused.
    channels = static_cast<int>(in.read(8));
    const std::uint32_t rate = in.read(32);
    in.read(32); // bitrates
    in.read(32);
    in.read(32);
    const std::uint32_t small = in.read(4);
    const std::uint32_t large = in.read(4);
    const bool framing = in.read(1);
    // Has to come before the value checks, or a short packet would be reported as having no
    // channels or a rate of 0.
    if (in.ended()) return "identification header cut short";
    if (version != 0) return "Vorbis version " + std::to_string(version);
    if (channels == 0) return "no channels";
    if (rate == 0 || rate > 0x7fffffff) return "sample rate " + std::to_string(rate);
    // The sizes are stored as powers of two, so 6 to 13 stands for blocks of 64 to 8192 samples.
    if (small < 6 || large > 13 || small > large) return "block sizes out of range";
    if (!framing) return "identification header framing bit missing";
    return {};
}

std::string VorbisHeaderCheck::checkComment(std::string_view packet) {
    BitReader in(packet);
    if (!headerStart(in, 3)) return "not a Vorbis comment header";
    // Widened before the multiplication: a length of 0x20000000 times 8 would wrap to 0 in 32
    // bits.
    in.skip(std::uint64_t(in.read(32)) * 8); // vendor
    const std::uint32_t count = in.read(32);
    // The count may claim billions of comments; the test of ended() stops the loop soon after the
    // data runs out.
    for (std::uint32_t i = 0; i < count && !in.ended(); ++i) in.skip(std::uint64_t(in.read(32)) * 8);
    if (in.ended()) return "comment lengths run past the header";
    return {};
}

std::string VorbisHeaderCheck::checkSetup(std::string_view packet, int channels) {
    BitReader in(packet);
    if (!headerStart(in, 5)) return "not a Vorbis setup header";
    if (channels <= 0) return "setup for a stream without channels";
    // Counts are stored minus one, here giving 1 to 256 books. The sections must be read in this
    // order, since the bits have no markers between them and each section's indices are checked
    // against the earlier ones.
    std::vector<Book> books(in.read(8) + 1);
    for (Book& book : books)
        if (std::string problem = readBook(in, book); !problem.empty()) return problem;
    const std::uint32_t times = in.read(6) + 1;
    for (std::uint32_t i = 0; i < times; ++i)
        if (in.read(16) != 0) return "time domain transform not 0";
    const std::uint32_t floors = in.read(6) + 1;
    for (std::uint32_t i = 0; i < floors; ++i)
        if (std::string problem = readFloor(in, books); !problem.empty()) return problem;
    const std::uint32_t residues = in.read(6) + 1;
    for (std::uint32_t i = 0; i < residues; ++i)
        if (std::string problem = readResidue(in, books); !problem.empty()) return problem;
    const std::uint32_t mappings = in.read(6) + 1;
    for (std::uint32_t i = 0; i < mappings; ++i)
        if (std::string problem = readMapping(in, channels, floors, residues); !problem.empty()) return problem;
    const std::uint32_t modes = in.read(6) + 1;
    for (std::uint32_t i = 0; i < modes; ++i) {
        in.read(1); // block flag
        if (in.read(16) != 0 || in.read(16) != 0) return "mode window or transform type not 0";
        if (in.read(8) >= mappings) return "mode mapping out of range";
    }
    // The test of ended() also covers the mode fields, which are not tested on their own.
    if (!in.read(1) || in.ended()) return "setup header framing bit missing";
    return {};
}

std::string VorbisHeaderCheck::checkBytes(std::string_view bytes) {
    FileScan scan;
    // Feeds 64 KiB at a time; pages may straddle pieces because libogg keeps the unfinished rest.
    // 200000 bytes make three full pieces and one of 3392.
    constexpr std::size_t step = 1 << 16;
    for (std::size_t at = 0; at < bytes.size(); at += step)
        if (std::string problem = scan.feed(bytes.data() + at, std::min(step, bytes.size() - at)); !problem.empty())
            return problem;
    return scan.finish();
}

std::string VorbisHeaderCheck::checkFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    FileScan scan;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last piece is usually short and puts the stream in a failed state, yet gcount still
        // tells how much arrived, so it is fed before the loop ends.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (std::string problem = scan.feed(buffer.data(), got); !problem.empty()) return problem;
    }
    return scan.finish();
}

} // namespace engine
