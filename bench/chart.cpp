// Reading a 10,000-note chart and turning it into notes, as a song's set-up does.
#include "play/Note.h"
#include "play/PlayState.h"
#include "play/Song.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int noteCount = 10000;
constexpr int notesPerSection = 16;

// A chart of noteCount notes, one every 150 ms, every eighth a hold of 450 ms.
std::string makeChart()
{
    std::string text = R"({"song":{"song":"Bench","bpm":100,"speed":2.5,"needsVoices":true,"notes":[)";
    for (int section = 0; section < noteCount / notesPerSection; ++section) {
        if (section > 0)
            text += ',';
        text += R"({"lengthInSteps":16,"mustHitSection":)";
        text += section % 2 == 0 ? "true" : "false";
        text += R"(,"sectionNotes":[)";
        for (int i = 0; i < notesPerSection; ++i) {
            const int n = section * notesPerSection + i;
            if (i > 0)
                text += ',';
            text += "[" + std::to_string(n * 150 + 0.25) + "," + std::to_string(n % 8) + ","
                    + (n % 8 == 0 ? "450" : "0") + "]";
        }
        text += "]}";
    }
    return text + "]}}";
}

void writeImage(const std::filesystem::path& file, int width, int height)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// The note atlas with one frame per animation.
void writeNoteAtlas(const std::filesystem::path& root)
{
    const char* names[] = {"purple0000", "blue0000", "green0000", "red0000",
                           "pruple end hold0000", "blue hold end0000", "green hold end0000", "red hold end0000",
                           "purple hold piece0000", "blue hold piece0000", "green hold piece0000", "red hold piece0000"};
    std::string xml = "<TextureAtlas imagePath=\"NOTE_assets.png\">";
    for (int i = 0; i < 12; ++i)
        xml += "<SubTexture name=\"" + std::string(names[i]) + "\" x=\"" + std::to_string(i % 4 * 160) + "\" y=\""
               + std::to_string(i / 4 * 160) + "\" width=\"154\" height=\"157\"/>";
    xml += "</TextureAtlas>";
    std::filesystem::create_directories(root / "assets/images");
    std::ofstream(root / "assets/images/NOTE_assets.xml") << xml;
    writeImage(root / "assets/images/NOTE_assets.png", 640, 480);
}

// A scratch working directory holding the chart and the atlas for the whole run.
class BenchFolder {
public:
    BenchFolder()
    {
        folder_ = std::filesystem::temp_directory_path() / ("bench_chart_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "assets/data/bench");
        std::ofstream(folder_ / "assets/data/bench/bench.json") << makeChart();
        writeNoteAtlas(folder_);
        std::filesystem::current_path(folder_);
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

// The chart's notes with their hold pieces, each linked to the one made before it.
std::vector<std::shared_ptr<Note>> buildNotes(const SongData& song)
{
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

void BM_ReadChart(benchmark::State& state)
{
    for (auto _ : state) {
        auto song = Song::loadFromJson("bench", "bench");
        benchmark::DoNotOptimize(song);
    }
}

void BM_BuildNotes(benchmark::State& state)
{
    const auto song = Song::loadFromJson("bench", "bench");
    PlayState::SONG = song;
    for (auto _ : state) {
        auto notes = buildNotes(*song);
        benchmark::DoNotOptimize(notes.data());
        state.counters["notes"] = static_cast<double>(notes.size());
    }
}

void BM_ReadChartAndBuildNotes(benchmark::State& state)
{
    for (auto _ : state) {
        PlayState::SONG = Song::loadFromJson("bench", "bench");
        auto notes = buildNotes(*PlayState::SONG);
        benchmark::DoNotOptimize(notes.data());
    }
}

BENCHMARK(BM_ReadChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadChartAndBuildNotes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchFolder folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
