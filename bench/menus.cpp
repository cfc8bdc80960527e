// Opens the two long menu lists with hostile files, as a new user's mod folder or replay folder
// can hold them, and scrolls them: free play over the game's own list (for comparison), a list
// of 10,000 lines, of 100,000 lines and of one line of 1 MB, and the replay list over 10,000 replays whose file names are 210
// characters long. Each case reports the time from the switch to the first finished frame, then
// the update and draw time of 600 frames (median and 99th percentile) while Down is pressed every
// 15 frames, and the resident memory after the first frame and at the end. Goals, printed beside
// the figures: open within 1 s, update + draw p99 within the 8.3 ms frame of 120 frames per
// second. Drawing goes to a hidden window (run with SDL_VIDEODRIVER=offscreen); the figures go to
// standard error, the game's trace lines to standard output. Run one case per process
// (--benchmark_filter) for the memory figures of that case alone.
#include "BenchFolder.h"
#include "BenchWindow.h"
#include "menus/FreeplayState.h"
#include "options/LoadReplayState.h"
#include "play/ReplayData.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/GameService.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Renderer.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/ModOverlay.h"
#include "engine/render/GameWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 120;
constexpr double kOpenGoalMs = 1000;
constexpr int kFrames = 600;
constexpr int kPressEvery = 15;

double ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// Resident memory of the process in MB.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Starts a game on the screen `make` builds, measures its first frame and then kFrames frames of
// scrolling, and reports them.
void measure(benchmark::State& state, const char* label, const std::function<std::shared_ptr<engine::State>()>& make) {
    auto window = benchWindow("bench_menus");
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Game game(1280, 720, make, 1, 120, 120);
    game.setClock(clock);
    engine::MediaServices::install(game, {true});
    if (window) {
        game.addService(window);
        engine::Renderer::setCurrent(&window->renderer());
    }
    auto mark = std::make_shared<UpdateMark>();
    game.addService(mark);
    const auto frame = [&] {
        clock->advance(1.0 / 120);
        game.step();
        if (engine::Renderer::current()) {
            std::uint8_t pixel[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); // waits for the frame
            benchmark::DoNotOptimize(pixel);
        }
    };

    const Clock::time_point opening = Clock::now();
    frame();
    const double openMs = ms(opening, Clock::now());
    const double openedMb = residentMb();

    std::vector<double> update, draw;
    for (int i = 0; i < kFrames; ++i) {
        if (i % kPressEvery == 0) engine::Keyboard::global().press(engine::Key::DOWN);
        if (i % kPressEvery == 1) engine::Keyboard::global().release(engine::Key::DOWN);
        const Clock::time_point before = Clock::now();
        frame();
        const Clock::time_point after = Clock::now();
        update.push_back(ms(before, mark->at));
        draw.push_back(ms(mark->at, after));
    }
    engine::Keyboard::global().reset();
    if (window) game.removeService(window.get());
    engine::Renderer::setCurrent(nullptr);

    const double u50 = percentile(update, 0.5), u99 = percentile(update, 0.99);
    const double d50 = percentile(draw, 0.5), d99 = percentile(draw, 0.99);
    state.counters["open_ms"] = openMs;
    state.counters["update_p99_ms"] = u99;
    state.counters["draw_p99_ms"] = d99;
    state.counters["resident_mb"] = residentMb();
    std::fprintf(stderr,
                 "%s\n  first frame %.0f ms (goal <= %.0f ms: %s), resident %.0f MB after it, %.0f MB at the end\n"
                 "  %d frames scrolling: update median %.3f ms p99 %.3f ms, draw median %.3f ms p99 %.3f ms "
                 "(budget %.1f ms: %s)\n",
                 label, openMs, kOpenGoalMs, openMs <= kOpenGoalMs ? "met" : "NOT met", openedMb, residentMb(), kFrames,
                 u50, u99, d50, d99, kBudgetMs, u99 + d99 <= kBudgetMs ? "within" : "OVER");
}

// A game folder whose free-play list (through a mod folder of its own) is `list`.
void benchFreeplay(benchmark::State& state, const char* label, const std::string& list) {
    if (!BenchFolder::haveAssets()) {
        state.SkipWithError("needs the generated asset tree");
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        BenchFolder folder(std::string("menus-") + std::to_string(list.size()));
        const fs::path data = folder.root() / "mods" / "bench" / "assets" / "data";
        fs::create_directories(data);
        std::ofstream(data / "freeplaySonglist.txt", std::ios::binary) << list;
        fs::current_path(folder.root());
        SongRunner::prepare();
        engine::ModOverlay::init((folder.root() / "mods").string(), {"bench"});
        measure(state, label, [] { return std::make_shared<FreeplayState>(); });
        engine::ModOverlay::clear();
    }
}

std::string lines(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += "Song " + std::to_string(i) + ":dad:1\n";
    return list;
}

// The game's own list, for comparison.
void BM_FreeplayGameList(benchmark::State& state) {
    std::ifstream file(fs::path(ZQ_SOURCE_DIR) / "assets" / "data" / "freeplaySonglist.txt", std::ios::binary);
    const std::string list((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    benchFreeplay(state, "free play, the game's list", list);
}
void BM_FreeplayTenThousandLines(benchmark::State& state) {
    benchFreeplay(state, "free play, 10,000 lines", lines(10000));
}
void BM_FreeplayHundredThousandLines(benchmark::State& state) {
    benchFreeplay(state, "free play, 100,000 lines", lines(100000));
}
void BM_FreeplayOneMegabyteLine(benchmark::State& state) {
    benchFreeplay(state, "free play, one line of 1 MB",
                  "Bopeebo:bf:1\n" + std::string(1 << 20, 'a') + ":dad:1\nFresh:dad:1\n");
}

void BM_ReplayListTenThousandReplays(benchmark::State& state) {
    if (!BenchFolder::haveAssets()) {
        state.SkipWithError("needs the generated asset tree");
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        BenchFolder folder("menus-replays");
        ReplayData record;
        record.timestamp = "2026-12-31 10:00:00";
        record.songName = "bopeebo";
        record.songDiff = 2;
        record.replayGameVer = "1.0";
        for (int n = 0; n < 120; ++n) record.songNotes.push_back(1000 + n * 250.5);
        const std::string text = record.toJson();
        const std::string stem(172, 'b');
        for (int i = 0; i < 10000; ++i) {
            const std::string name = "replay-" + stem + "-time" + std::to_string(1767175200000LL + i) + ".tolvanReplay";
            std::ofstream(folder.root() / "assets" / "replays" / name, std::ios::binary) << text;
        }
        fs::current_path(folder.root());
        SongRunner::prepare();
        measure(state, "replay list, 10,000 replays with names of 210 characters",
                [] { return std::make_shared<LoadReplayState>(); });
    }
}

} // namespace

BENCHMARK(BM_FreeplayGameList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeplayTenThousandLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeplayHundredThousandLines)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeplayOneMegabyteLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayListTenThousandReplays)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
