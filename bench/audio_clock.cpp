// Plays a song in real time as the game does (the song screen on the system clock at 120 frames a
// second, bot play, no window) with its sound going through the media layer to SDL's audio output
// (SDL's dummy driver unless SDL_AUDIODRIVER names another), and compares, every frame after the
// update, the song clock (Conductor::songPosition) with the heard position: the instrumental's
// time, which the media layer takes from the frames the device has consumed. It reports the
// difference's median, 99th percentile and largest value over the whole run and over the first
// second of the song separately, against the 20 ms band within which the song screen leaves the
// clock alone, and the device's buffer size in use (512 frames by default, 1024 after the card ran
// dry), its late requests and how fast it consumed frames against its rate.
//   bench_audio_clock [--song NAME] [--seconds S] [--buffer FRAMES] [--samples FILE]
// --samples writes every frame's heard position and song clock (ms) as tab-separated lines.
// The song's replay is written below a temporary game folder.
#include "BenchFolder.h"
#include "frame/Conductor.h"
#include "frame/Highscore.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "play/PlayState.h"
#include "play/Song.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/GameService.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Save.h"
#include "engine/media/SdlAudioDevice.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/media/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kBandMs = 20;    // the song screen resyncs when the clock is further off than this
constexpr double kFirstMs = 1000; // the first second of the song, reported on its own
constexpr int kFrameRate = 120;

struct Sample {
    double heardMs = 0; // the instrumental's heard position
    double clockMs = 0; // the song clock
};

// Reads the song clock and the heard position after every frame's update, once the song plays,
// and ends the run after the asked length or when play leaves the song screen.
class ClockProbe : public engine::GameService {
public:
    ClockProbe(engine::Game& game, double seconds)
        : game_(game), untilMs_(seconds * 1000), deadline_(engine::Time::monotonicSeconds() + seconds + 60) {}

    std::vector<Sample> samples;
    double firstHeardAt = -1;    // monotonic seconds of the first sample
    double firstDeviceFrame = 0; // the device's heard frame then
    double lastHeardAt = 0;
    double lastDeviceFrame = 0;

    void postUpdate(double) override {
        if (engine::Time::monotonicSeconds() > deadline_) game_.requestQuit(); // the song never got far enough
        auto* screen = dynamic_cast<PlayState*>(game_.state().get());
        if (!screen) {
            if (started_) game_.requestQuit();
            return;
        }
        const std::shared_ptr<engine::Sound> music = engine::G::sound().music;
        if (!screen->songStarted || !music || screen->paused || screen->subState()) return;
        started_ = true;
        const double heard = music->time();
        samples.push_back({heard, Conductor::songPosition});
        const double now = engine::Time::monotonicSeconds();
        const double frame = engine::AudioOutput::device().heardFrame();
        if (firstHeardAt < 0) {
            firstHeardAt = now;
            firstDeviceFrame = frame;
        }
        lastHeardAt = now;
        lastDeviceFrame = frame;
        if (heard >= untilMs_) game_.requestQuit();
    }

private:
    engine::Game& game_;
    double untilMs_;
    double deadline_;
    bool started_ = false;
};

struct Figures {
    std::size_t frames = 0;
    double median = 0, p99 = 0, most = 0; // of |clock - heard|, ms
    double meanSigned = 0;                // clock - heard: above 0 when the clock runs ahead
    std::size_t outside = 0;              // frames further off than the band
};

Figures figures(const std::vector<Sample>& samples, double fromMs, double toMs) {
    std::vector<double> off;
    double sum = 0;
    for (const Sample& s : samples) {
        if (s.heardMs < fromMs || s.heardMs >= toMs) continue;
        off.push_back(std::abs(s.clockMs - s.heardMs));
        sum += s.clockMs - s.heardMs;
    }
    Figures f;
    f.frames = off.size();
    if (off.empty()) return f;
    f.meanSigned = sum / static_cast<double>(off.size());
    f.outside = static_cast<std::size_t>(std::count_if(off.begin(), off.end(), [](double d) { return d > kBandMs; }));
    std::sort(off.begin(), off.end());
    const auto at = [&](double q) { return off[static_cast<std::size_t>(q * static_cast<double>(off.size() - 1))]; };
    f.median = at(0.5);
    f.p99 = at(0.99);
    f.most = off.back();
    return f;
}

void print(const char* name, const Figures& f) {
    std::printf("  %-12s %6zu frames  |clock - heard| median %6.2f ms  p99 %6.2f ms  max %6.2f ms  "
                "(mean clock - heard %+6.2f ms; %zu frames outside the %.0f ms band: %s)\n",
                name, f.frames, f.median, f.p99, f.most, f.meanSigned, f.outside, kBandMs,
                f.frames && f.most <= kBandMs ? "within" : "NOT within");
}

bool readNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value) && value > 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string song = "Bopeebo";
    double seconds = 30;
    double bufferFrames = engine::SdlAudioDevice::defaultBufferFrames;
    std::string samplesFile;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--song") && hasValue) {
            song = argv[++i];
        } else if (!std::strcmp(argv[i], "--samples") && hasValue) {
            samplesFile = argv[++i];
        } else if (!std::strcmp(argv[i], "--seconds") && hasValue && readNumber(argv[i + 1], seconds)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--buffer") && hasValue && readNumber(argv[i + 1], bufferFrames)) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--song NAME] [--seconds S] [--buffer FRAMES] [--samples FILE]\n", argv[0]);
            return 2;
        }
    }
    if (!BenchFolder::haveAssets()) {
        std::fprintf(stderr, "bench_audio_clock needs the generated asset tree\n");
        return 1;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const BenchFolder folder("audio-clock");
    std::filesystem::current_path(folder.root());
    SongRunner::prepare();
    engine::G::save().data.set("botplay", true);
    PlayState::SONG = Song::loadFromJson(Highscore::formatSong(song, 1), song);
    if (!PlayState::SONG) {
        std::fprintf(stderr, "no readable chart for \"%s\"\n", song.c_str());
        return 1;
    }
    PlayState::isStoryMode = false;
    PlayState::loadRep = false;
    PlayState::storyDifficulty = 1;
    PlayState::storyPlaylist = {PlayState::SONG->song};
    Paths::setCurrentLevel("week1");

    engine::Game game(
        1280, 720, [] { return LoadingState::getNextState(std::make_shared<PlayState>()); }, 1, kFrameRate, kFrameRate);
    engine::MediaServices::install(game, {true}); // no window and no platform events
    if (!engine::AudioOutput::useSoundCard(static_cast<int>(bufferFrames))) {
        std::fprintf(stderr, "no audio output could be opened (SDL_AUDIODRIVER=%s)\n", std::getenv("SDL_AUDIODRIVER"));
        return 1;
    }
    auto* card = dynamic_cast<engine::SdlAudioDevice*>(&engine::AudioOutput::device());
    const int openedWith = card ? card->bufferFrames() : 0;
    auto probe = std::make_shared<ClockProbe>(game, seconds);
    game.addService(probe);
    game.run();

    const std::vector<Sample>& samples = probe->samples;
    if (!samplesFile.empty()) {
        std::filesystem::current_path(ZQ_SOURCE_DIR);
        if (FILE* out = std::fopen(samplesFile.c_str(), "w")) {
            std::fprintf(out, "heard_ms\tclock_ms\n");
            for (const Sample& sample : samples) std::fprintf(out, "%.3f\t%.3f\n", sample.heardMs, sample.clockMs);
            std::fclose(out);
        }
    }
    std::printf("%s, %.0f s in real time at %d frames a second, audio driver \"%s\"\n", PlayState::SONG->song.c_str(),
                samples.empty() ? 0.0 : samples.back().heardMs / 1000, kFrameRate, std::getenv("SDL_AUDIODRIVER"));
    if (card) {
        const double wall = probe->lastHeardAt - probe->firstHeardAt;
        const double pace = wall > 0 ? (probe->lastDeviceFrame - probe->firstDeviceFrame) / (wall * card->rate()) : 0;
        std::printf("  device buffer %d frames (%.1f ms at %d Hz; asked %d, opened with %d, 512 by default and 1024 "
                    "after the card runs dry), %d late requests since it was opened; it consumed %.4f s of sound a "
                    "second\n",
                    card->bufferFrames(), 1000.0 * card->bufferFrames() / card->rate(), card->rate(),
                    static_cast<int>(bufferFrames), openedWith, card->lateRequests(), pace);
    }
    const Figures all = figures(samples, -1e300, 1e300);
    const Figures first = figures(samples, -1e300, kFirstMs);
    const Figures rest = figures(samples, kFirstMs, 1e300);
    print("whole run", all);
    print("first second", first);
    print("after it", rest);
    std::printf("  goal: the clock within %.0f ms of the heard position at every moment, the first second "
                "included: %s\n",
                kBandMs, all.frames && all.most <= kBandMs ? "met" : "NOT met");
    return all.frames ? 0 : 1;
}
