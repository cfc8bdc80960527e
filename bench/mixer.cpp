// The mixer's cost for a song's load: two streamed tracks (instrumental and vocals) and eight
// decoded sounds playing at once. The "of_real_time" counter is the CPU time spent per second of
// mixed audio, as a fraction of a second (0.01 = 1 % of one core). Run from the repository root
// after the assets were generated.
#include "engine/media/Assets.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Sound.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

static void MixTwoStreamsAndEightSounds(benchmark::State& state) {
    const char* streams[] = {"songs:assets/songs/tutorial/Inst.ogg", "songs:assets/songs/tutorial/Voices.ogg"};
    const char* sounds[] = {"assets/sounds/scrollMenu.ogg", "assets/sounds/confirmMenu.ogg",
                            "assets/sounds/cancelMenu.ogg", "assets/sounds/GF_1.ogg",
                            "assets/sounds/GF_2.ogg",       "assets/sounds/GF_3.ogg",
                            "assets/sounds/GF_4.ogg",       "assets/sounds/clickText.ogg"};
    for (const char* id : streams)
        if (!Assets::exists(id, AssetType::Sound)) {
            state.SkipWithError("generate the assets first (assetgen --out <repo>)");
            return;
        }
    AudioOutput::reset();
    std::vector<std::unique_ptr<Sound>> playing;
    for (const char* id : streams) {
        playing.push_back(std::make_unique<Sound>());
        playing.back()->loadEmbedded(id, true, false, {}, true);
    }
    for (const char* id : sounds) {
        playing.push_back(std::make_unique<Sound>());
        playing.back()->loadEmbedded(id, true);
    }
    for (auto& sound : playing) sound->play();

    constexpr int rate = 44100, block = 1024;
    std::vector<float> out(2 * block);
    for ([[maybe_unused]] auto _ : state) {
        for (int done = 0; done < rate; done += block) AudioOutput::mixer().mix(out.data(), block, rate);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["of_real_time"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    playing.clear();
    AudioOutput::reset();
}
BENCHMARK(MixTwoStreamsAndEightSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
