// Damaged and crafted Ogg Vorbis files: setup headers whose counts would crash the decoder are
// refused before it sees them, and a file that holds less sound than it claims ends where its
// sound does.
#include "TestFiles.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Sound.h"
#include "engine/media/VorbisHeaderCheck.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using testing_media::ScopedWorkingFolder;

namespace {

// Packs values from the low bit of each byte up, as Vorbis headers are stored.
class BitWriter {
public:
    // Bits go out lowest first, and a new byte is opened whenever the count reaches a multiple of
    // 8, so a value may straddle bytes. From empty, put(5, 3) then put(1, 2) sets bits 0, 2 and 3
    // and gives the byte 13. bits may be at most 32, the width of value. Returning the writer lets
    // calls be chained in the order of the fields.
    BitWriter& put(std::uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (bit_ % 8 == 0) bytes_.push_back(0);
            if ((value >> i) & 1) bytes_.back() = static_cast<char>(bytes_.back() | (1 << (bit_ % 8)));
            ++bit_;
        }
        return *this;
    }
    // The start shared by the Vorbis headers: one type byte and the six letters, 56 bits in all,
    // so the fields after it begin on a byte boundary.
    BitWriter& header(int type) {
        put(type, 8);
        for (char c : std::string("vorbis")) put(static_cast<unsigned char>(c), 8);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    // Total bits written so far; bit_ % 8 is the next free position in the last byte, and 0 means
    // that a new byte is due.
    int bit_ = 0;
};

// The fields of a small setup header: a classbook and a value book, one floor 1, one residue of
// type 2, one mapping and one mode. The defaults make a header the check takes.
struct SetupFields {
    std::uint32_t classbookDimensions = 1;
    // With codes of one bit, two entries fill the code tree exactly. A third would need 3 * 1/2 =
    // 1.5 of it.
    std::uint32_t classbookEntries = 2;
    std::uint32_t classbookLengthMinusOne = 0; // both entries: codes of one bit
    // Type 1 gives book 1 a table of values, which a residue book needs. The classbook is written
    // with type 0 and has none.
    std::uint32_t valueBookLookup = 1;
    std::uint32_t floorType = 1;
    std::uint32_t floorPartitions = 0;
    std::uint32_t floorPoint = 5; // the one point of a partition, when there is one
    std::uint32_t residueType = 2;
    std::uint32_t residueBegin = 0;
    // packet() writes a partition size of 32, so 0 to 128 makes four partitions.
    std::uint32_t residueEnd = 128;
    // Stored one lower than the count: 1 means two classifications, as many as a classbook with 2
    // entries and 1 dimension can name (2^1).
    std::uint32_t classificationsMinusOne = 1;
    std::uint32_t classbook = 0;
    // Index into the two books: 0 is the classbook, 1 the value book, and anything higher is out
    // of range.
    std::uint32_t residueBook = 1;
    std::uint32_t mappingFloor = 0;
    std::uint32_t coupling = 0; // coupling steps; 1 couples channel 0 with channel 1
    std::uint32_t modeMapping = 0;
    std::uint32_t framing = 1;

    // Writes the fields in the order and bit widths of a Vorbis setup header. Nothing in the
    // format marks where a field starts, so one wrong width shifts all that follows. Many counts
    // are stored one lower than they are, which is why a lone floor, residue, mapping or mode
    // begins with put(0, 6).
    std::string packet() const {
        BitWriter w;
        w.header(5).put(1, 8); // two books
        w.put(0x564342, 24).put(classbookDimensions, 16).put(classbookEntries, 24).put(0, 1).put(0, 1);
        // One 5-bit length per entry, since the ordered and sparse flags before it are both 0. The
        // cap of 64 bounds the packet whatever count the header states.
        for (std::uint32_t i = 0; i < classbookEntries && i < 64; ++i) w.put(classbookLengthMinusOne, 5);
        w.put(0, 4);
        w.put(0x564342, 24).put(1, 16).put(2, 24).put(0, 1).put(0, 1).put(0, 5).put(0, 5).put(valueBookLookup, 4);
        // The table has two values of one bit each, 0 and 1, one per entry. Other lookup types get
        // no table, so a check that let type 3 through would read the next fields as its contents.
        if (valueBookLookup == 1) w.put(0, 32).put(0x3f800000, 32).put(0, 4).put(0, 1).put(1, 1).put(0, 1);
        w.put(0, 6).put(0, 16); // one time transform
        w.put(0, 6).put(floorType, 16).put(floorPartitions, 5);
        for (std::uint32_t p = 0; p < floorPartitions; ++p) w.put(0, 4);
        if (floorPartitions > 0) w.put(0, 3).put(0, 2).put(0, 8); // class 0: one dimension, no subclasses
        // The 8 is the number of bits in a point, so the floor's implied end points are 0 and 256.
        // That is why floorPoint is written with 8 bits and why a point of 0 repeats an end point.
        w.put(1, 2).put(8, 4);
        for (std::uint32_t p = 0; p < floorPartitions; ++p) w.put(floorPoint, 8);
        w.put(0, 6).put(residueType, 16).put(residueBegin, 24).put(residueEnd, 24).put(31, 24);
        w.put(classificationsMinusOne, 6).put(classbook, 8);
        // The low bit of the 3-bit field says that a classification has a book for the first pass.
        // Only number 1 has it set, so a single book index follows, and only when that
        // classification exists.
        for (std::uint32_t c = 0; c <= classificationsMinusOne; ++c) w.put(c == 1 ? 1 : 0, 3).put(0, 1);
        if (classificationsMinusOne >= 1) w.put(residueBook, 8);
        w.put(0, 6).put(0, 16).put(0, 1).put(coupling > 0, 1);
        // A single pair is written, channel 0 with channel 1. One bit per channel number is the
        // width for two channels.
        if (coupling > 0) w.put(coupling - 1, 8).put(0, 1).put(1, 1);
        // With a single submap there is no per-channel assignment to write, so the submap's time,
        // floor and residue numbers follow the two reserved bits directly.
        w.put(0, 2).put(0, 8).put(mappingFloor, 8).put(0, 8);
        w.put(0, 6).put(0, 1).put(0, 16).put(0, 16).put(modeMapping, 8);
        w.put(framing, 1);
        return w.bytes();
    }
};

// Rewrites an Ogg file packet by packet: `change` may replace any packet (by number).
void remux(const std::string& path, const std::function<void(int, std::string&)>& change) {
    // The whole file is in memory before anything is written, since the result goes back to the
    // same path.
    const std::string in = testing_media::readFile(path);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(in.size()));
    std::copy(in.begin(), in.end(), buffer);
    ogg_sync_wrote(&sync, static_cast<long>(in.size()));
    // Zeroed so that the clears at the end have nothing to free when the input held no page.
    ogg_stream_state from{}, to{};
    bool started = false;
    std::string out;
    const auto take = [&](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    int number = 0;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!started) {
            // Both streams take the serial number of the first page: the reader accepts only pages
            // that carry it, and the output keeps the same one.
            ogg_stream_init(&from, ogg_page_serialno(&page));
            ogg_stream_init(&to, ogg_page_serialno(&page));
            started = true;
        }
        ogg_stream_pagein(&from, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&from, &packet) == 1) {
            // A copy, so that change may make the packet longer or shorter. The other packet
            // fields, such as the granule position and the end-of-stream mark, pass through as
            // they were.
            std::string bytes(reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes));
            change(number, bytes);
            packet.packet = reinterpret_cast<unsigned char*>(bytes.data());
            packet.bytes = static_cast<long>(bytes.size());
            // libogg copies the data into the stream here, so bytes may go away at the end of this
            // round.
            ogg_stream_packetin(&to, &packet);
            ogg_page written;
            // Packet 2 is the last of the three Vorbis headers. Flushing after it closes the page,
            // because audio has to begin on a page of its own.
            if (number == 2)
                while (ogg_stream_flush(&to, &written)) take(written);
            while (ogg_stream_pageout(&to, &written)) take(written);
            ++number;
        }
    }
    // pageout holds back a page that is not yet full, so what remains is forced out here.
    ogg_page written;
    while (ogg_stream_flush(&to, &written)) take(written);
    ogg_stream_clear(&from);
    ogg_stream_clear(&to);
    ogg_sync_clear(&sync);
    testing_media::writeFile(path, out);
}

class DamagedOgg : public ::testing::Test {
protected:
    // The null device moves only when step() advances it, so playing time in these tests is
    // counted in frames and not taken from a clock.
    void SetUp() override {
        AudioOutput::reset();
        AudioOutput::useNullDevice(44100);
        // Long enough for several audio pages: the decoder takes a stream's length from its last.
        testing_media::writeTone(path, 44100, 2, 3.0);
    }
    // A failed ASSERT leaves a test early with its hook still set, and that hook refers to a local
    // that is gone; it is removed here in any case.
    void TearDown() override {
        setTraceHook({});
        AudioOutput::reset();
    }
    // Device and sound move by the same 1/120 s, the device first, so that update() sees what was
    // played in this frame. 120 frames make one second.
    void step(Sound& sound, int frames) {
        for (int i = 0; i < frames; ++i) {
            AudioOutput::device().advance(1.0 / 120);
            sound.update(1.0 / 120);
        }
    }

    ScopedWorkingFolder work;
    const std::string path = "assets/sounds/tone.ogg";
};

TEST(VorbisSetupCheck, RefusesCountsAndIndexesTheDecoderCannotTake) {
    const SetupFields sound;
    // The defaults must pass first; then a refusal below can be put down to the one thing its case
    // changes.
    EXPECT_EQ(VorbisHeaderCheck::checkSetup(sound.packet(), 2), "");
    struct Case {
        const char* what;
        std::function<void(SetupFields&)> change;
        const char* reason;
    };
    // Each reason is a fragment of the expected message, so a header refused on other grounds
    // fails its case. Several values sit just past a limit: 3 classifications where the classbook
    // can name 2, book 2 where the last is 1, a residue that begins at 200 and ends at 128.
    const Case cases[] = {
        {"classbook of no dimensions", [](SetupFields& s) { s.classbookDimensions = 0; }, "0 dimensions"},
        {"classbook of no entries", [](SetupFields& s) { s.classbookEntries = 0; }, "0 entries"},
        {"more classifications than the classbook can name", [](SetupFields& s) { s.classificationsMinusOne = 2; },
         "classbook too small"},
        {"overfull code tree", [](SetupFields& s) { s.classbookEntries = 3; }, "overfill"},
        {"classbook out of range", [](SetupFields& s) { s.classbook = 2; }, "classbook out of range"},
        {"residue book without values", [](SetupFields& s) { s.residueBook = 0; }, "without values"},
        {"residue book out of range", [](SetupFields& s) { s.residueBook = 9; }, "book out of range"},
        {"lookup type 3", [](SetupFields& s) { s.valueBookLookup = 3; }, "lookup type 3"},
        {"floor type 2", [](SetupFields& s) { s.floorType = 2; }, "floor type 2"},
        {"floor point on an end point",
         [](SetupFields& s) {
             // The default floor has no partitions and writes no points, so one is added here to
             // carry the point.
             s.floorPartitions = 1;
             s.floorPoint = 0;
         },
         "repeats a point"},
        {"residue type 3", [](SetupFields& s) { s.residueType = 3; }, "residue type 3"},
        {"residue begins after its end", [](SetupFields& s) { s.residueBegin = 200; }, "begins after"},
        {"mapping floor out of range", [](SetupFields& s) { s.mappingFloor = 1; }, "floor out of range"},
        {"mode mapping out of range", [](SetupFields& s) { s.modeMapping = 1; }, "mapping out of range"},
        {"framing bit missing", [](SetupFields& s) { s.framing = 0; }, "framing"},
    };
    for (const Case& c : cases) {
        SetupFields broken;
        c.change(broken);
        const std::string problem = VorbisHeaderCheck::checkSetup(broken.packet(), 2);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": \"" << problem << "\"";
    }
    // Coupling needs two channels; a cut header never reads past its end.
    SetupFields coupled;
    // The same packet is taken for two channels and refused for one, where channel 1 does not
    // exist.
    coupled.coupling = 1;
    EXPECT_EQ(VorbisHeaderCheck::checkSetup(coupled.packet(), 2), "");
    EXPECT_NE(VorbisHeaderCheck::checkSetup(coupled.packet(), 1), "");
    const std::string whole = sound.packet();
    // Tries each shorter length, from the empty packet to one byte short. Even the last cut loses
    // something required, as the framing bit is in the final byte.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_NE(VorbisHeaderCheck::checkSetup(whole.substr(0, cut), 2), "") << cut;
}

TEST_F(DamagedOgg, EncodedFilesPassAndACraftedSetupGivesATraceAndSilence) {
    EXPECT_EQ(VorbisHeaderCheck::checkFile(path), "");
    EXPECT_NE(VorbisHeaderCheck::checkBytes("not an ogg file"), "");
    SetupFields crafted;
    crafted.classbookDimensions = 0;
    // Vorbis numbers its headers 0 identification, 1 comment, 2 setup; only the setup is swapped,
    // and remux gives the pages fresh checksums.
    remux(path, [&](int number, std::string& packet) {
        if (number == 2) packet = crafted.packet();
    });
    EXPECT_NE(VorbisHeaderCheck::checkFile(path).find("0 dimensions"), std::string::npos);

    // Decoding up front and streaming must behave alike for the same file.
    for (bool stream : {false, true}) {
        std::vector<std::string> lines;
        setTraceHook([&](const std::string& line) { lines.push_back(line); });
        int completions = 0;
        Sound sound;
        sound.loadEmbedded(
            path, false, false, [&] { ++completions; }, stream);
        EXPECT_EQ(sound.length(), 0);
        sound.play();
        step(sound, 1);
        EXPECT_EQ(completions, 1) << "a silent stand-in ends at once";
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find("cannot decode sound"), std::string::npos) << lines[0];
        EXPECT_FALSE(Assets::preloadSound(path));
        // Has to come before the end of the round, where lines is destroyed.
        setTraceHook({});
    }
}

TEST_F(DamagedOgg, AFileClaimingToBeLongerEndsWhereItsSoundEnds) {
    // The last page claims 2^31 frames (13 hours); the file holds three seconds.
    std::string bytes = testing_media::readFile(path);
    // The last OggS marks the start of the final page, whose position field gives the stream its
    // length.
    const std::size_t last = bytes.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    const std::int64_t claimed = std::int64_t(1) << 31;
    // The position is 8 bytes at offset 6 of the page header, low byte first: 2^31 puts 0x80 in
    // the fourth byte and 0 in the others.
    for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = static_cast<char>((claimed >> (8 * i)) & 0xff);
    ogg_page page{};
    page.header = reinterpret_cast<unsigned char*>(&bytes[last]);
    // 27 fixed bytes plus one per segment, with the segment count in byte 26. The cast keeps a
    // count above 127 from turning negative where char is signed.
    page.header_len = 27 + static_cast<unsigned char>(bytes[last + 26]);
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(bytes.size() - last) - page.header_len;
    // libogg drops a page whose checksum does not match, so it is computed again after the edit.
    // The page points into bytes, so the new sum lands there before the file is written.
    ogg_page_checksum_set(&page);
    testing_media::writeFile(path, bytes);

    for (bool stream : {false, true}) {
        int completions = 0;
        Sound sound;
        sound.loadEmbedded(
            path, false, false, [&] { ++completions; }, stream);
        // 2^31 frames at 44100 Hz are about 48,700 s. That passes 1e6 only as milliseconds, the
        // unit of length().
        ASSERT_GT(sound.length(), 1e6) << "the length the file states";
        sound.play();
        // 350 frames are 2.92 s, just short of the three seconds of sound; the 30 after them reach
        // 3.17 s, just past it.
        step(sound, 350);
        EXPECT_EQ(completions, 0);
        step(sound, 30);
        EXPECT_EQ(completions, 1) << "ends when the decoder does";
        EXPECT_FALSE(sound.playing());
    }
    // Decoding it whole takes what it holds, not what it claims.
    EXPECT_TRUE(Assets::preloadSound(path));
    // Drops what preloadSound kept, so that later tests do not find this path already decoded.
    Assets::clearSoundCache();
}

} // namespace
