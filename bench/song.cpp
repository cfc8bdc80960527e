// Plays whole songs headless with bot play, as the driver does, stepping frames as fast as they
// run, and measures each frame's update and draw time (median and 99th percentile) in a window
// of frames at the start of the song and one near its end, against the 8.3 ms frame of
// 120 frames per second. Three charts: the densest generated chart (most notes per second); a
// synthetic chart of 10,000 notes over the longest instrumental, which shows the cost of a dense
// chart; and a long chart at a real chart's density, the densest chart's notes repeated over
// about ten minutes of its instrumental played again and again, which shows whether the
// per-frame cost grows with the song's length. Songs end with their instrumental, so the long
// one plays a long instrumental: the song's own, chained to itself, which a mod folder made in the
// benchmark's temporary game folder puts over the game's file. Drawing goes to a hidden window
// (run with SDL_VIDEODRIVER=offscreen) and only in the measured windows, where each frame waits
// for the GPU to finish; without a window only the update is measured. Goals, printed beside
// the figures: update p99 <= 0.5 ms in every window, and at most 8 draw calls in a frame.
// Everything a song writes (its replay) goes below the temporary game folder.
#include "play/Song.h"

#include "BenchFolder.h"
#include "BenchWindow.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/PlayState.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/GameService.h"
#include "engine/core/Renderer.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/render/GameWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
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
constexpr double kLongSongSeconds = 600;
const char* const kLongMod = "longSong"; // the mod folder with the chained instrumental
constexpr int kDrawCallGoal = 8;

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

// The densest chart's notes again and again, `copies` times, each copy moved on by the length of
// the instrumental (the chained one plays it that many times). The sections keep the chart's
// first tempo and its side of the camera by index; every note stays on its own side.
std::shared_ptr<SongData> longChart(const SongData& base, double instrumentalMs, int copies) {
    auto song = std::make_shared<SongData>(base);
    const double sectionMs = 60000 / song->bpm * 4;
    const int sections = static_cast<int>(copies * instrumentalMs / sectionMs) + 1;
    song->notes.assign(static_cast<std::size_t>(sections), SectionData{});
    for (int s = 0; s < sections; ++s) {
        SectionData& section = song->notes[static_cast<std::size_t>(s)];
        section.lengthInSteps = 16;
        section.mustHitSection = base.notes[static_cast<std::size_t>(s) % base.notes.size()].mustHitSection;
    }
    for (int copy = 0; copy < copies; ++copy)
        for (const SectionData& from : base.notes)
            for (NoteEntry note : from.sectionNotes) {
                const bool player = (note.lane < 4) == from.mustHitSection;
                note.strumTime += copy * instrumentalMs;
                note.id = NoteEntry::newId();
                const int s = std::min(sections - 1, static_cast<int>(note.strumTime / sectionMs));
                SectionData& to = song->notes[static_cast<std::size_t>(s)];
                note.lane = std::fmod(note.lane, 4.0) + (player == to.mustHitSection ? 0 : 4);
                to.sectionNotes.push_back(note);
            }
    return song;
}

// The Ogg page checksum: CRC-32 with the polynomial 0x04c11db7, not reflected, over the page with
// its checksum field zeroed.
std::uint32_t oggChecksum(const unsigned char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// Writes an Ogg file `copies` times over as one chained stream: each copy is a link with a serial
// number of its own (the pages are renumbered and their checksums made again), which the decoder
// plays one after the other as one long sound. False when the file is not a sequence of Ogg pages.
bool writeChained(const std::filesystem::path& from, const std::filesystem::path& to, int copies) {
    std::ifstream in(from, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> out;
    for (int copy = 0; copy < copies; ++copy) {
        std::size_t at = 0;
        while (at < file.size()) {
            if (file.size() - at < 27 || file.compare(at, 4, "OggS") != 0) return false;
            const auto* page = reinterpret_cast<const unsigned char*>(file.data() + at);
            const std::size_t segments = page[26];
            if (file.size() - at < 27 + segments) return false;
            std::size_t size = 27 + segments;
            for (std::size_t i = 0; i < segments; ++i) size += page[27 + i];
            if (file.size() - at < size) return false;
            const std::size_t start = out.size();
            out.insert(out.end(), page, page + size);
            unsigned char* copied = out.data() + start;
            std::uint32_t serial = 0;
            for (int i = 0; i < 4; ++i) serial |= static_cast<std::uint32_t>(copied[14 + i]) << (8 * i);
            serial += static_cast<std::uint32_t>(copy) + 1;
            for (int i = 0; i < 4; ++i) copied[14 + i] = static_cast<unsigned char>(serial >> (8 * i));
            for (int i = 0; i < 4; ++i) copied[22 + i] = 0;
            const std::uint32_t crc = oggChecksum(copied, size);
            for (int i = 0; i < 4; ++i) copied[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
            at += size;
        }
    }
    std::filesystem::create_directories(to.parent_path());
    std::ofstream(to, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return !out.empty();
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

void runChart(benchmark::State& state, const std::shared_ptr<SongData>& chart, const std::string& label) {
    for ([[maybe_unused]] auto _ : state) {
        PlayState::SONG = chart;
        PlayState::isStoryMode = false;
        PlayState::loadRep = false;
        PlayState::storyDifficulty = 1;
        Paths::setCurrentLevel("week1");
        engine::G::save().data.set("botplay", true);
        Window start, end;
        playSong(start, end, lastNoteTime(*chart) * 0.85, benchWindow("bench_song"));
        std::printf("%s: %zu notes, %.0f s\n", label.c_str(), noteCount(*chart), lastNoteTime(*chart) / 1000);
        report(state, "start", start);
        report(state, "end", end);
        const Percentiles first = percentiles(start.update);
        const Percentiles last = percentiles(end.update);
        if (first.median > 0 && first.p99 > 0)
            std::printf("         update at the end against the start: median %.2fx, p99 %.2fx (flat with length: "
                        "about 1)\n",
                        last.median / first.median, last.p99 / first.p99);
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

// The densest chart repeated over about ten minutes, with its instrumental (and vocals) chained
// to the same length in the long-song mod folder.
void BM_LongChart(benchmark::State& state) {
    std::string file;
    const auto chart = pickChart(false, file);
    if (!chart) {
        state.SkipWithError("no generated chart under assets/data");
        return;
    }
    const std::string instrumental = Paths::inst(chart->song);
    const double instrumentalMs = engine::Sound::lengthOf(instrumental);
    if (instrumentalMs <= 0) {
        state.SkipWithError("the densest chart has no readable instrumental");
        return;
    }
    const int copies = static_cast<int>(std::ceil(kLongSongSeconds * 1000 / instrumentalMs));
    const std::filesystem::path songFolder = "assets/songs/" + Paths::songFolder(chart->song);
    for (const char* sound : {"Inst.ogg", "Voices.ogg", "Voicesp.ogg"}) {
        if (!std::filesystem::exists(songFolder / sound)) continue;
        if (!writeChained(songFolder / sound, std::filesystem::path("mods") / kLongMod / songFolder / sound, copies)) {
            state.SkipWithError("the instrumental could not be chained");
            return;
        }
    }
    engine::ModOverlay::init("mods", {kLongMod});
    const auto song = longChart(*chart, instrumentalMs, copies);
    std::printf("long chart: the densest chart %d times over its instrumental (%.0f s chained to %.0f s); "
                "%.2f notes a second, the densest chart %.2f\n",
                copies, instrumentalMs / 1000, engine::Sound::lengthOf(instrumental) / 1000,
                static_cast<double>(noteCount(*song)) / (lastNoteTime(*song) / 1000),
                static_cast<double>(noteCount(*chart)) / (lastNoteTime(*chart) / 1000));
    runChart(state, song, "long chart over " + file);
    engine::ModOverlay::clear();
}

} // namespace

BENCHMARK(BM_DensestChart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_TenThousandNotes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LongChart)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    if (!BenchFolder::haveAssets()) {
        std::fprintf(stderr, "bench_song needs the generated asset tree\n");
        return 1;
    }
    const BenchFolder folder("song");
    std::filesystem::current_path(folder.root());
    SongRunner::prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
