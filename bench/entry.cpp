// Enters every stage's song with a window drawing from the first frame, as the game does, and
// reports per stage the time from the song screen's creation to its first finished frame and the
// process's peak memory (resident set) over the entry and the first two seconds of play. Each
// stage runs in a process of its own (this program started again with --stage), so one stage's
// images, textures and allocator state never count for another. Goals, printed beside the
// figures: entry <= 0.5 s and peak memory <= 300 MB on every stage.
// Run headless with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include "BenchFolder.h"
#include "frame/CoolUtil.h"
#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/HelperFunctions.h"
#include "play/PlayState.h"
#include "play/Song.h"
#include "play/SongContext.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"
#include "engine/render/GameWindow.h"
#include "engine/render/GlRenderer.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kEntryGoalSeconds = 0.5;
constexpr double kPeakGoalMB = 300;
constexpr int kPlayedFrames = 240; // two seconds at 120 frames per second, every one drawn

// One song per stage, by chart folder (the chart names the stage and the singers).
const char* const kStageSongs[] = {"tutorial",      "bopeebo",    "spookeez",          "monster",    "pico",
                                   "satin-panties", "cocoa",      "winter-horrorland", "senpai",     "roses",
                                   "thorns",        "kick-punch", "drivers-test",      "flea-market"};

std::string executable;

// The week of a song in the free-play list ("Name:icon:week"), 1 when it is not listed.
int weekOf(const std::string& folder) {
    for (const std::string& line : CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"))) {
        const std::size_t first = line.find(':');
        const std::size_t last = line.rfind(':');
        if (first == std::string::npos || last == first) continue;
        std::string name = HelperFunctions::toLowerCase(line.substr(0, first));
        for (char& c : name)
            if (c == ' ') c = '-';
        if (name != folder) continue;
        try {
            return std::stoi(line.substr(last + 1));
        } catch (const std::exception&) {
            break;
        }
    }
    return 1;
}

double peakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The child's side: one stage, its figures on one line "entry <s> peak <MB> textures <MB>".
int runStage(const std::string& folder) {
    SongRunner::prepare();
    SongContext::current.reset();
    CharacterState::selectedChar = "bf";
    PlayState::SONG = Song::loadFromJson(Highscore::formatSong(folder, 2), folder);
    if (!PlayState::SONG) {
        std::fprintf(stderr, "no chart for %s\n", folder.c_str());
        return 1;
    }
    PlayState::storyDifficulty = 2;
    PlayState::storyPlaylist = {PlayState::SONG->song};
    Paths::setCurrentLevel("week" + std::to_string(weekOf(folder)));
    engine::G::save().data.set("botplay", true);

    SongRunner runner(120);
    if (!runner.openWindow()) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    const auto before = std::chrono::steady_clock::now();
    runner.step(); // creates the song screen and draws its first frame
    glFinish();
    const std::chrono::duration<double> entry = std::chrono::steady_clock::now() - before;
    for (int frame = 0; frame < kPlayedFrames && runner.step(); ++frame) {}
    glFinish();
    std::printf("entry %.3f peak %.1f textures %.1f\n", entry.count(), peakMB(),
                runner.window()->renderer().textureBytes() / 1e6);
    return 0;
}

struct StageFigures {
    bool ok = false;
    double entry = 0, peak = 0, textures = 0;
};

StageFigures measureStage(const std::string& folder) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string flag = "--stage=" + folder;
    char* argv[] = {executable.data(), flag.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    StageFigures figures;
    const std::size_t at = text.rfind("entry ");
    figures.ok = at != std::string::npos &&
        std::sscanf(text.c_str() + at, "entry %lf peak %lf textures %lf", &figures.entry, &figures.peak,
                    &figures.textures) == 3;
    return figures;
}

void BM_StageEntry(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        int entryMet = 0, peakMet = 0, measured = 0;
        double worstEntry = 0, worstPeak = 0;
        for (const char* folder : kStageSongs) {
            const StageFigures f = measureStage(folder);
            if (!f.ok) {
                std::printf("  %-18s could not be measured\n", folder);
                continue;
            }
            ++measured;
            entryMet += f.entry <= kEntryGoalSeconds;
            peakMet += f.peak <= kPeakGoalMB;
            worstEntry = std::max(worstEntry, f.entry);
            worstPeak = std::max(worstPeak, f.peak);
            std::printf("  %-18s entry %.3f s (goal <= %.1f s: %s)   peak %5.0f MB (goal <= %.0f MB: %s)   "
                        "textures %5.0f MB\n",
                        folder, f.entry, kEntryGoalSeconds, f.entry <= kEntryGoalSeconds ? "met" : "NOT met", f.peak,
                        kPeakGoalMB, f.peak <= kPeakGoalMB ? "met" : "NOT met", f.textures);
            std::fflush(stdout);
        }
        std::printf("  entry goal met on %d of %d stages (worst %.3f s); peak memory goal met on %d of %d (worst "
                    "%.0f MB)\n",
                    entryMet, measured, worstEntry, peakMet, measured, worstPeak);
        state.counters["worst_entry_s"] = worstEntry;
        state.counters["worst_peak_MB"] = worstPeak;
    }
}

} // namespace

BENCHMARK(BM_StageEntry)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    executable = std::filesystem::canonical("/proc/self/exe").string();
    // Each process plays in a game folder of its own, so nothing it writes lands in the tree.
    const BenchFolder folder("entry");
    std::filesystem::current_path(folder.root());
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--stage=", 8) == 0) return runStage(argv[i] + 8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
