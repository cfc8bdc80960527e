// Plays whole songs headless with bot play, as the driver does, stepping frames as fast as they
// run, and measures each frame's update and draw time (median and 99th percentile) in a window
// of frames at the start of the song and one near its end, against the 8.3 ms frame of
// 120 frames per second. Two charts: the densest generated chart (most notes per second) and a
// synthetic chart of 10,000 notes over the longest instrumental, which shows whether the per-frame
// cost grows with the chart's length. Drawing goes to a hidden window (run with
// SDL_VIDEODRIVER=offscreen) and only in the measured windows, where each frame waits for the
// GPU to finish; without a window only the update is measured. Goals, printed beside the
// figures: update p99 <= 0.5 ms in every window, and at most 8 draw calls in a frame.
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/PlayState.h"
#include "play/Song.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/GameService.h"
#include "engine/core/Renderer.h"
#include "engine/media/Save.h"
#include "engine/render/GameWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 120;
constexpr int kWindowFrames = 600;
constexpr int kSyntheticNotes = 10000;
constexpr double kUpdateGoalMs = 0.5;
constexpr int kDrawCallGoal = 8;

// Marks the end of each frame's update: it runs after the state, timers, tweens and the other
// services' per-frame work, just before the draw pass.
class UpdateMark : public engine::GameService {
public:
    Clock::time_point at;
    void postUpdate(double) override { at = Clock::now(); }
};

struct Percentiles {
    double median = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

struct Window {
    std::vector<double> update;
    std::vector<double> draw;
    std::vector<double> drawCalls;
};

double lastNoteTime(const SongData& song) {
    double last = 0;
    for (const SectionData& section : song.notes)
        for (const NoteEntry& note : section.sectionNotes) last = std::max(last, note.strumTime);
    return last;
}

std::size_t noteCount(const SongData& song) {
    std::size_t n = 0;
    for (const SectionData& section : song.notes) n += section.sectionNotes.size();
    return n;
}

// The generated chart with the most notes per second of song, or the longest one.
std::shared_ptr<SongData> pickChart(bool longest, std::string& file) {
    std::shared_ptr<SongData> best;
    double bestScore = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/data")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto song = Song::parseJSONshit(text.str());
        if (!song) continue;
        const double seconds = lastNoteTime(*song) / 1000;
        const double density = seconds > 0 ? static_cast<double>(noteCount(*song)) / seconds : 0;
        const double score = longest ? seconds : density;
        if (score > bestScore) {
            bestScore = score;
            best = song;
            file = entry.path().string();
        }
    }
    return best;
}

// 10,000 notes spread evenly over the span of the longest real chart: every eighth one the
// player's, the rest the opponent's, every lane in turn, one opponent note in 64 held for a
// beat. With its hold pieces it stays below the one note a frame the song screen spawns.
std::shared_ptr<SongData> syntheticChart(const SongData& base) {
    auto song = std::make_shared<SongData>(base);
    const double sectionMs = 60000 / song->bpm * 4;
    const double span = lastNoteTime(base);
    const int sections = std::max(1, static_cast<int>(span / sectionMs) + 1);
    song->notes.assign(static_cast<std::size_t>(sections), SectionData{});
    for (SectionData& section : song->notes) section.lengthInSteps = 16;
    for (int i = 0; i < kSyntheticNotes; ++i) {
        NoteEntry note;
        note.strumTime = 1000 + i * (span - 1000) / kSyntheticNotes;
        const bool player = i % 8 == 0;
        note.lane = player ? 4 + (i / 8) % 4 : i % 4;
        note.sustainLength = !player && i % 64 == 1 ? 60000 / song->bpm : 0;
        const int s = std::min(sections - 1, static_cast<int>(note.strumTime / sectionMs));
        song->notes[static_cast<std::size_t>(s)].sectionNotes.push_back(note);
    }
    return song;
}

// Plays PlayState::SONG to its end (or its game over) and fills the two measured windows.
void playSong(Window& start, Window& end, double endFrom, const std::shared_ptr<engine::GameWindow>& window) {
    SongRunner runner(120);
    runner.stopAtGameOver = true;
    auto mark = std::make_shared<UpdateMark>();
    runner.game().addService(mark);
    engine::Renderer::setCurrent(nullptr);

    Window* measuring = nullptr;
    bool ended = false;
    while (!ended) {
        PlayState* screen = runner.screen();
        const bool playing = screen && screen->songStarted;
        Window* next = nullptr;
        if (playing && start.update.size() < kWindowFrames) next = &start;
        if (playing && Conductor::songPosition >= endFrom && end.update.size() < kWindowFrames) next = &end;
        if (next != measuring && window) {
            // The window service draws and presents whenever it is installed, so it is only
            // installed (before the update mark, so its present counts as drawing) while measuring.
            runner.game().removeService(mark.get());
            if (next) {
                runner.game().addService(window);
                engine::Renderer::setCurrent(&window->renderer());
            } else {
                runner.game().removeService(window.get());
                engine::Renderer::setCurrent(nullptr);
            }
            runner.game().addService(mark);
        }
        measuring = next;
        const Clock::time_point before = Clock::now();
        ended = !runner.step();
        if (!measuring) continue;
        if (engine::Renderer::current()) {
            std::uint8_t pixel[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel); // waits for the frame
            benchmark::DoNotOptimize(pixel);
        }
        const Clock::time_point after = Clock::now();
        measuring->update.push_back(std::chrono::duration<double, std::milli>(mark->at - before).count());
        if (engine::Renderer::current()) {
            measuring->draw.push_back(std::chrono::duration<double, std::milli>(after - mark->at).count());
            measuring->drawCalls.push_back(window->renderer().drawCallsLastFrame());
        }
    }
    engine::Renderer::setCurrent(nullptr);
    if (window) runner.game().removeService(window.get());
    if (runner.summary().gameOver)
        std::printf("  stopped at %.0f ms: the game-over overlay opened (health %.3f, misses %d)\n",
                    Conductor::songPosition, runner.screen()->judgement.health, PlayState::misses);
}

void report(benchmark::State& state, const char* name, const Window& w) {
    const Percentiles u = percentiles(w.update);
    const Percentiles d = percentiles(w.draw);
    const std::string n = name;
    state.counters[n + "_update_p50_ms"] = u.median;
    state.counters[n + "_update_p99_ms"] = u.p99;
    state.counters[n + "_draw_p50_ms"] = d.median;
    state.counters[n + "_draw_p99_ms"] = d.p99;
    std::printf("  %-6s %4zu frames  update median %.3f ms  p99 %.3f ms   draw median %.3f ms  p99 %.3f ms   "
                "(budget %.1f ms: %s)\n",
                name, w.update.size(), u.median, u.p99, d.median, d.p99, kBudgetMs,
                u.p99 + d.p99 <= kBudgetMs ? "within" : "OVER");
    std::printf("         update p99 %.3f ms, goal <= %.1f ms: %s\n", u.p99, kUpdateGoalMs,
                u.p99 <= kUpdateGoalMs ? "met" : "NOT met");
    if (!w.drawCalls.empty()) {
        const double most = *std::max_element(w.drawCalls.begin(), w.drawCalls.end());
        state.counters[n + "_draw_calls_max"] = most;
        std::printf("         draw calls (frame-rate counter off) median %.0f, most %.0f, goal <= %d: %s\n",
                    percentiles(w.drawCalls).median, most, kDrawCallGoal, most <= kDrawCallGoal ? "met" : "NOT met");
    }
}

std::shared_ptr<engine::GameWindow> openWindow() {
    static std::shared_ptr<engine::GameWindow> window = [] {
        engine::WindowRecord record;
        record.hidden = true;
        record.title = "bench_song";
        auto opened = engine::GameWindow::open(record, 1280, 720, 1);
        // As in the game by default: the frame-rate counter is an overlay of its own, off unless
        // the player turns it on.
        if (opened) opened->fpsCounter().visible = false;
        return opened;
    }();
    return window;
}

void runChart(benchmark::State& state, const std::shared_ptr<SongData>& chart, const std::string& label) {
    for (auto _ : state) {
        PlayState::SONG = chart;
        PlayState::isStoryMode = false;
        PlayState::loadRep = false;
        PlayState::storyDifficulty = 1;
        Paths::setCurrentLevel("week1");
        engine::G::save().data.set("botplay", true);
        Window start, end;
        playSong(start, end, lastNoteTime(*chart) * 0.85, openWindow());
        std::printf("%s: %zu notes, %.0f s\n", label.c_str(), noteCount(*chart), lastNoteTime(*chart) / 1000);
        report(state, "start", start);
        report(state, "end", end);
    }
}

// Plays the densest generated chart, or (synthetic) 10,000 notes over the longest one.
void benchChart(benchmark::State& state, bool synthetic) {
    std::string file;
    const auto chart = pickChart(synthetic, file);
    if (!chart) {
        state.SkipWithError("no generated chart under assets/data");
        return;
    }
    if (synthetic)
        runChart(state, syntheticChart(*chart), "synthetic chart over " + file);
    else
        runChart(state, chart, "densest chart " + file);
}

void BM_DensestChart(benchmark::State& state) { benchChart(state, false); }

void BM_TenThousandNotes(benchmark::State& state) { benchChart(state, true); }

} // namespace

BENCHMARK(BM_DensestChart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TenThousandNotes)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    std::filesystem::current_path(ZQ_SOURCE_DIR);
    SongRunner::prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
