// The generated charts read with the game's chart reader, match their song, keep their notes
// inside their sections and the song audio, and differ by difficulty.
#include "play/Song.h"
#include "tools/assetgen/audio/AudioKeys.h"

#include "engine/core/Trace.h"
#include "engine/media/VorbisStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct ChartFacts {
    std::size_t notes = 0;
    std::size_t holds = 0;
    bool tempoChange = false;
};

double songSeconds(const assetgen::SongInfo& song) {
    auto stream = engine::VorbisStream::open("assets/songs/" + assetgen::songFolder(song.name) + "/Inst.ogg");
    return stream ? static_cast<double>(stream->totalFrames()) / stream->rate() : 0.0;
}

// Reads one chart and checks it note by note; returns its counts.
ChartFacts checkChart(const assetgen::SongInfo& song, int difficulty, double audioMs) {
    ChartFacts facts;
    const std::string folder = assetgen::songFolder(song.name);
    std::vector<std::string> traces;
    engine::setTraceHook([&](const std::string& line) { traces.push_back(line); });
    const auto chart =
        Song::loadFromJson(std::string(song.name) + assetgen::difficultySuffixes()[difficulty], song.name);
    engine::setTraceHook(nullptr);
    EXPECT_TRUE(chart);
    if (!chart) return facts;
    EXPECT_EQ(traces.size(), 1u) << "the reader complained: " << (traces.empty() ? "" : traces.back());
    EXPECT_EQ(chart->song, song.songInChart());
    EXPECT_EQ(chart->bpm, song.bpm);
    EXPECT_TRUE(chart->validScore);
    EXPECT_TRUE(chart->needsVoices);
    EXPECT_EQ(chart->player2, song.player2);
    EXPECT_EQ(chart->stage, song.stage);
    EXPECT_EQ(chart->noteStyle, song.noteStyle);

    // Walk the tempo map the way the song clock does: each section at the tempo inside it.
    double bpm = chart->bpm;
    double sectionStart = 0.0;
    bool playerSections = false, opponentSections = false;
    for (const SectionData& section : chart->notes) {
        if (section.changeBPM && section.bpm != bpm) {
            bpm = section.bpm;
            facts.tempoChange = true;
        }
        const double sectionEnd = sectionStart + 15000.0 / bpm * section.lengthInSteps;
        EXPECT_EQ(section.lengthInSteps, 16);
        (section.mustHitSection ? playerSections : opponentSections) = true;
        EXPECT_FALSE(section.altAnim && section.mustHitSection) << "alternate singing belongs to the opponent";
        for (const NoteEntry& note : section.sectionNotes) {
            EXPECT_EQ(note.lane, std::floor(note.lane));
            EXPECT_GE(note.lane, 0);
            EXPECT_LE(note.lane, 7);
            EXPECT_GE(note.strumTime, sectionStart - 0.01);
            EXPECT_LT(note.strumTime, sectionEnd);
            EXPECT_GE(note.sustainLength, 0);
            EXPECT_LT(note.strumTime + note.sustainLength, audioMs);
            ++facts.notes;
            if (note.sustainLength > 0) ++facts.holds;
        }
        sectionStart = sectionEnd;
    }
    EXPECT_TRUE(playerSections && opponentSections) << "sections should alternate between the singers";
    EXPECT_LT(sectionStart, audioMs);
    return facts;
}

TEST(GeneratedCharts, EveryChartReadsAndKeepsItsNotesInsideTheSong) {
    bool anyTempoChange = false;
    for (const assetgen::SongInfo& song : assetgen::songCatalog()) {
        SCOPED_TRACE(song.name);
        const double audioMs = songSeconds(song) * 1000.0;
        ASSERT_GT(audioMs, 0.0);
        ChartFacts facts[3];
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            SCOPED_TRACE(difficulty);
            facts[difficulty] = checkChart(song, difficulty, audioMs);
            EXPECT_GT(facts[difficulty].holds, 0u);
        }
        // Harder charts add notes; the tempo map is the same in all three.
        EXPECT_LT(facts[0].notes, facts[2].notes);
        EXPECT_LE(facts[0].notes, facts[1].notes);
        EXPECT_LE(facts[1].notes, facts[2].notes);
        EXPECT_EQ(facts[0].tempoChange, facts[2].tempoChange);
        anyTempoChange = anyTempoChange || facts[1].tempoChange;
    }
    EXPECT_TRUE(anyTempoChange) << "some song should change tempo mid-song";
}

// The mean level of a mono track between two times in ms.
double levelBetween(const std::vector<float>& samples, double fromMs, double toMs) {
    const std::size_t from = static_cast<std::size_t>(std::max(0.0, fromMs) * 44.1);
    const std::size_t to = std::min(samples.size(), static_cast<std::size_t>(toMs * 44.1));
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

TEST(GeneratedCharts, NotesStartWhereTheVocalsSing) {
    // A calm song, one with a tempo change and a fast one: every charted note has a voice under
    // its start, and the instrumental intro before the first note is free of singing.
    for (const char* name : {"Tutorial", "Fresh", "Thorns"}) {
        SCOPED_TRACE(name);
        auto stream = engine::VorbisStream::open("assets/songs/" + assetgen::songFolder(name) + "/Voices.ogg");
        ASSERT_TRUE(stream);
        ASSERT_EQ(stream->channels(), 1);
        std::vector<float> voice(static_cast<std::size_t>(stream->totalFrames()));
        ASSERT_EQ(stream->read(voice.data(), static_cast<int>(voice.size())), static_cast<int>(voice.size()));
        const auto chart = Song::loadFromJson(std::string(name) + "-hard", name);
        ASSERT_TRUE(chart);
        double firstNote = 1e12;
        for (const SectionData& section : chart->notes) {
            for (const NoteEntry& note : section.sectionNotes) {
                firstNote = std::min(firstNote, note.strumTime);
                EXPECT_GT(levelBetween(voice, note.strumTime + 20, note.strumTime + 60), 0.01) << note.strumTime;
            }
        }
        EXPECT_LT(levelBetween(voice, 0, firstNote - 50), 0.001);
    }
}

} // namespace
