// The generated sound tree: every sound, track and song file the game can load exists,
// decodes with the game's decoder, is not silent and does not clip; song takes line up.
#include "tools/assetgen/audio/AudioKeys.h"

#include "engine/media/Assets.h"
#include "engine/media/VorbisStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using assetgen::AssetKey;

// What decode measured in one file. A file that can't be opened keeps every default, so callers
// check opened first. rate, channels, frames and seconds describe the whole file, while peak and
// decoded cover just the requested windows.
struct Window {
    bool opened = false;
    int rate = 0;
    int channels = 0;
    double seconds = 0;
    std::int64_t frames = 0;
    float peak = 0; // over the decoded windows
    std::int64_t decoded = 0;
};

// Decodes the given windows (start, length in seconds; a negative length reads to the end).
Window decode(const std::string& path, const std::vector<std::pair<double, double>>& windows) {
    Window result;
    auto stream = engine::VorbisStream::open(path);
    if (!stream) return result;
    result.opened = true;
    result.rate = stream->rate();
    result.channels = stream->channels();
    result.frames = stream->totalFrames();
    result.seconds = static_cast<double>(result.frames) / result.rate;
    // Reads are counted in frames but the block holds interleaved samples, so it needs 4096 times
    // the channel count.
    std::vector<float> block(std::size_t(4096) * std::max(1, result.channels));
    for (const auto& [start, length] : windows) {
        const std::int64_t first = static_cast<std::int64_t>(start * result.rate);
        // At 44100 Hz a 3.0 second window is 132300 frames, which takes at least 33 reads of up to
        // 4096 frames.
        std::int64_t left = length < 0 ? result.frames - first : static_cast<std::int64_t>(length * result.rate);
        stream->seek(first);
        while (left > 0) {
            const int got = stream->read(block.data(), static_cast<int>(std::min<std::int64_t>(left, 4096)));
            // A read that returns nothing ends this window, otherwise left would never shrink and
            // the loop would not end. decoded then shows fewer frames than were asked for.
            if (got <= 0) break;
            for (int i = 0; i < got * result.channels; ++i) result.peak = std::max(result.peak, std::fabs(block[i]));
            result.decoded += got;
            left -= got;
        }
    }
    return result;
}

bool isSongFile(const AssetKey& key) { return key.id.rfind("songs:", 0) == 0; }

TEST(GeneratedAudio, EveryKeyExistsDecodesAndStaysBelowFullScale) {
    const std::vector<AssetKey> keys = assetgen::audioKeys();
    ASSERT_FALSE(keys.empty());
    for (const AssetKey& key : keys) {
        SCOPED_TRACE(key.id);
        const engine::AssetType type =
            key.kind == assetgen::KeyKind::Music ? engine::AssetType::Music : engine::AssetType::Sound;
        EXPECT_TRUE(engine::Assets::exists(key.id, type));
        // The game asks by id while decode below opens key.path, so the two must agree for the
        // checks to concern the file the game loads.
        EXPECT_EQ(engine::Assets::idToPath(key.id), key.path);
        // Songs: the opening seconds and a stretch in the middle (where someone always sings).
        const bool song = isSongFile(key);
        // Song files are long, so they are sampled; other sounds are decoded to the end.
        const Window start = decode(key.path, {{0.0, song ? 3.0 : -1.0}});
        ASSERT_TRUE(start.opened);
        EXPECT_EQ(start.rate, 44100);
        EXPECT_TRUE(start.channels == 1 || start.channels == 2);
        EXPECT_GT(start.decoded, 0);
        EXPECT_LT(start.peak, 0.99f);
        // Silence is judged on this window and not on the opening, because a vocal take can be
        // quiet through the instrumental intro. For other sounds it is the whole file again.
        const Window body = song ? decode(key.path, {{start.seconds / 2, 3.0}}) : start;
        EXPECT_GT(body.peak, 0.02f) << "silent";
        EXPECT_LT(body.peak, 0.99f);
    }
}

TEST(GeneratedAudio, SongTakesShareOneLengthOfOneToTwoMinutes) {
    for (const assetgen::SongInfo& song : assetgen::songCatalog()) {
        SCOPED_TRACE(song.name);
        // -1 means no take has been read yet. The first take sets the length and the others must
        // match it to the frame; a song with no takes keeps -1 and fails the lower bound below.
        std::int64_t frames = -1;
        for (const std::string& file : assetgen::songAudioFiles(song)) {
            auto stream = engine::VorbisStream::open("assets/songs/" + assetgen::songFolder(song.name) + "/" + file);
            ASSERT_TRUE(stream) << file;
            if (frames < 0) frames = stream->totalFrames();
            EXPECT_EQ(stream->totalFrames(), frames) << file;
            EXPECT_EQ(stream->channels(), file.rfind("Inst", 0) == 0 ? 2 : 1) << file;
        }
        EXPECT_GE(frames / 44100.0, 60.0);
        EXPECT_LE(frames / 44100.0, 120.0);
    }
}

// Returns the interleaved samples of a whole file. If it can't be opened the result is empty and
// channels is left as it was, so callers start it at 0 and their channel check fails.
std::vector<float> wholeFile(const std::string& path, int& channels) {
    std::vector<float> samples;
    auto stream = engine::VorbisStream::open(path);
    if (!stream) return samples;
    channels = stream->channels();
    samples.resize(static_cast<std::size_t>(stream->totalFrames()) * channels);
    // Trims the vector to the frames really read; an error result below zero counts as none.
    samples.resize(
        static_cast<std::size_t>(std::max(0, stream->read(samples.data(), static_cast<int>(stream->totalFrames())))) *
        channels);
    return samples;
}

TEST(GeneratedAudio, InstrumentalAndVocalsTogetherStayBelowFullScale) {
    // The game plays both takes at full volume and clamps their sum; the busiest songs show it.
    for (const char* song : {"milf", "blammed"}) {
        int instChannels = 0;
        const std::vector<float> inst = wholeFile(std::string("assets/songs/") + song + "/Inst.ogg", instChannels);
        ASSERT_EQ(instChannels, 2) << song;
        for (const char* take : {"/Voices.ogg", "/Voicesp.ogg"}) {
            int voiceChannels = 0;
            const std::vector<float> voice = wholeFile(std::string("assets/songs/") + song + take, voiceChannels);
            ASSERT_EQ(voiceChannels, 1) << song << take;
            // One voice sample goes with two instrumental samples, so i / 2 pairs inst[0] and
            // inst[1] with voice[0], inst[2] and inst[3] with voice[1]. Equal lengths keep that
            // index in range.
            ASSERT_EQ(voice.size() * 2, inst.size()) << song << take;
            float peak = 0.0f;
            for (std::size_t i = 0; i < inst.size(); ++i) peak = std::max(peak, std::fabs(inst[i] + voice[i / 2]));
            EXPECT_LT(peak, 0.98f) << song << take;
        }
    }
}

TEST(GeneratedAudio, LoopedMenuMusicIsLongEnoughForTheTitleIntro) {
    // The title intro runs sixteen beats at 102 beats per minute before the music may loop.
    const Window menu = decode("assets/music/freakyMenu.ogg", {});
    ASSERT_TRUE(menu.opened);
    // Sixteen beats at this tempo last about 9.41 seconds.
    EXPECT_GT(menu.seconds, 16 * 60.0 / 102.0);
}

} // namespace
