// Reading a 10,000-note chart and turning it into notes with the real note atlas, as a song's
// set-up does. Goal: the notes built and destroyed again in 10 ms or less.
#include "play/Note.h"
#include "play/PlayState.h"
#include "play/Song.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int noteCount = 10000;
constexpr int notesPerSection = 16;

// A chart of noteCount notes, one every 150 ms, every eighth a hold of 450 ms.
std::string makeChart() {
    std::string text = R"({"song":{"song":"Bench","bpm":100,"speed":2.5,"needsVoices":true,"notes":[)";
    for (int section = 0; section < noteCount / notesPerSection; ++section) {
        if (section > 0) text += ',';
        text += R"({"lengthInSteps":16,"mustHitSection":)";
        text += section % 2 == 0 ? "true" : "false";
        text += R"(,"sectionNotes":[)";
        for (int i = 0; i < notesPerSection; ++i) {
            const int n = section * notesPerSection + i;
            if (i > 0) text += ',';
            text += "[" + std::to_string(n * 150 + 0.25) + "," + std::to_string(n % 8) + "," +
                (n % 8 == 0 ? "450" : "0") + "]";
        }
        text += "]}";
    }
    return text + "]}}";
}

// The game's own note atlas (from the generated asset tree), where the song screen finds it.
void copyNoteAtlas(const std::filesystem::path& root) {
    const std::filesystem::path images = std::filesystem::path(ZQ_SOURCE_DIR) / "assets/shared/images";
    std::filesystem::create_directories(root / "assets/images");
    for (const char* file : {"NOTE_assets.png", "NOTE_assets.xml"})
        std::filesystem::copy_file(images / file, root / "assets/images" / file);
}

// A scratch working directory holding the chart and the atlas for the whole run.
class BenchFolder {
public:
    BenchFolder() {
        folder_ = std::filesystem::temp_directory_path() / ("bench_chart_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "assets/data/bench");
        std::ofstream(folder_ / "assets/data/bench/bench.json") << makeChart();
        copyNoteAtlas(folder_);
        std::filesystem::current_path(folder_);
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

// The chart's notes with their hold pieces, each linked to the one made before it.
std::vector<std::shared_ptr<Note>> buildNotes(const SongData& song) {
    std::vector<std::shared_ptr<Note>> notes;
    notes.reserve(noteCount * 2);
    const double stepCrochet = 60.0 / song.bpm * 1000 / 4;
    for (const SectionData& section : song.notes) {
        for (const NoteEntry& entry : section.sectionNotes) {
            const int lane = static_cast<int>(std::trunc(entry.lane)) % 4;
            const bool playerNote = entry.lane > 3 ? !section.mustHitSection : section.mustHitSection;
            auto previous = notes.empty() ? nullptr : notes.back();
            auto head = std::make_shared<Note>(entry.strumTime, lane, previous);
            head->sustainLength = entry.sustainLength;
            head->mustPress = playerNote;
            notes.push_back(head);
            const int pieces = static_cast<int>(std::floor(entry.sustainLength / stepCrochet));
            for (int k = 0; k < pieces; ++k) {
                auto piece = std::make_shared<Note>(entry.strumTime + stepCrochet * (k + 1), lane, notes.back(), true);
                piece->mustPress = playerNote;
                notes.push_back(piece);
            }
        }
    }
    return notes;
}

void BM_ReadChart(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        auto song = Song::loadFromJson("bench", "bench");
        benchmark::DoNotOptimize(song);
    }
}

// Building and destroying the notes, each iteration timed on its own; the label gives the median
// against the goal.
void BM_BuildNotes(benchmark::State& state) {
    constexpr double goalMs = 10;
    const auto song = Song::loadFromJson("bench", "bench");
    PlayState::SONG = song;
    // The song screen's receptors keep the note atlas loaded while its notes come and go.
    const auto receptor = std::make_shared<Note>(0, 0);
    std::vector<double> ms;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            auto notes = buildNotes(*song);
            benchmark::DoNotOptimize(notes.data());
            state.counters["notes"] = static_cast<double>(notes.size());
        }
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    char label[96];
    std::snprintf(label, sizeof label, "median %.2f ms, goal: build + destroy <= %.0f ms: %s", median, goalMs,
                  median <= goalMs ? "met" : "NOT met");
    state.SetLabel(label);
}

void BM_ReadChartAndBuildNotes(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        PlayState::SONG = Song::loadFromJson("bench", "bench");
        auto notes = buildNotes(*PlayState::SONG);
        benchmark::DoNotOptimize(notes.data());
    }
}

BENCHMARK(BM_ReadChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadChartAndBuildNotes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    BenchFolder folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
