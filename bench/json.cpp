// Reading and writing a chart-sized JSON text: 10,000 notes in sections of 16, as the chart files
// hold them ({"song":{"notes":[{"sectionNotes":[[time, lane, length], ...], ...}, ...], ...}}),
// and reading one object of many members.
#include "engine/media/Json.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Builds the chart as a Dynamic tree and returns its text, so the benchmarks need no chart file on
// disk. Each container is filled before it is attached to its parent.
std::string chartText() {
    Dynamic sections = Dynamic::array();
    // The section size must divide the note count, or the integer division below drops the
    // remainder; here it gives exactly 625 sections.
    constexpr int notes = 10000, perSection = 16;
    for (int s = 0; s < notes / perSection; ++s) {
        Dynamic section = Dynamic::object();
        Dynamic entries = Dynamic::array();
        for (int n = 0; n < perSection; ++n) {
            Dynamic entry = Dynamic::array();
            // The quarter keeps every time fractional: section 2, note 3 is note 35, at 5250.25.
            entry.push((s * perSection + n) * 150.0 + 0.25);
            entry.push(n % 8);
            // Notes 0, 5, 10 and 15 of a section are holds, 2,500 in the whole chart.
            entry.push(n % 5 == 0 ? 300.0 : 0.0);
            entries.push(entry);
        }
        section.set("sectionNotes", entries);
        section.set("lengthInSteps", 16);
        section.set("typeOfSection", 0);
        section.set("mustHitSection", s % 2 == 0);
        section.set("bpm", 150);
        section.set("changeBPM", false);
        section.set("altAnim", false);
        sections.push(section);
    }
    Dynamic song = Dynamic::object();
    song.set("song", "Benchmark");
    song.set("notes", sections);
    song.set("bpm", 150);
    song.set("needsVoices", true);
    song.set("speed", 2.5);
    song.set("player1", "bf");
    song.set("player2", "dad");
    Dynamic root = Dynamic::object();
    root.set("song", song);
    return Json::stringify(root);
}

} // namespace

static void ReadChart(benchmark::State& state) {
    const std::string text = chartText();
    for ([[maybe_unused]] auto _ : state) {
        // The result dies at the end of each pass, so its destruction is timed along with the
        // parse.
        Json::Result result = Json::parse(text);
        benchmark::DoNotOptimize(result.ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReadChart)->Unit(benchmark::kMillisecond);

static void WriteChart(benchmark::State& state) {
    // Built before the loop, so only the writing is timed, on a tree that came from the parser.
    const Dynamic chart = Json::parse(chartText()).value;
    for ([[maybe_unused]] auto _ : state) {
        std::string text = Json::stringify(chart);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(WriteChart)->Unit(benchmark::kMillisecond);

// A save-sized record with many members (one per score entry): reading it grows linearly.
static void ReadWideObject(benchmark::State& state) {
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (i) text += ',';
        // The index makes every key distinct; member 2 reads "song-2-hard":74.
        text += "\"song-" + std::to_string(i) + "-hard\":" + std::to_string(i * 37);
    }
    text += '}';
    for ([[maybe_unused]] auto _ : state) {
        Json::Result result = Json::parse(text);
        benchmark::DoNotOptimize(result.ok);
    }
    // Gives Complexity() the member count to fit the times against.
    state.SetComplexityN(state.range(0));
}
// From 10,000 to 100,000 members, linear reading takes about 10 times as long, quadratic about 100
// times.
BENCHMARK(ReadWideObject)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
