/*
 * Streams one JSON object per song and difficulty straight from the score, section by section. A
 * single note cursor runs through all sections, which relies on the notes being ordered by
 * section.
 */
#include "data/ChartWriter.h"

#include "audio/Composition.h"
#include "audio/SongCatalog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace assetgen {
namespace {
double hundredths(double value) { return std::round(value * 100.0) / 100.0; }
} // namespace

// Each difficulty step adds 0.25 around normal, and the sum is rounded to one decimal: energy 1
// gives 1.2 + 0.3 = 1.5 on normal.
double ChartWriter::scrollSpeed(const Composition& score, int difficulty) {
    const double base = 1.2 + 0.3 * score.song->energy;
    return std::round((base + (difficulty - 1) * 0.25) * 10.0) / 10.0;
}

std::string ChartWriter::chartText(const Composition& score, int difficulty) {
    const SongInfo& song = *score.song;
    // Easy (0) keeps levels from 2 up, normal (1) from 1 up, hard (2) from 0 up.
    const int lowestLevel = 2 - difficulty;
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> out(text);
    out.StartObject();
    out.Key("song");
    out.StartObject();
    out.Key("song");
    out.String(song.songInChart());
    out.Key("notes");
    out.StartArray();
    std::size_t next = 0;
    for (std::size_t index = 0; index < score.sections.size(); ++index) {
        const ScoreSection& section = score.sections[index];
        out.StartObject();
        out.Key("sectionNotes");
        out.StartArray();
        // next is not reset between sections: the loop stops at the first note of a later section
        // and leaves it for that section's turn.
        for (; next < score.notes.size() && score.notes[next].section <= static_cast<int>(index); ++next) {
            const ScoreNote& note = score.notes[next];
            if (note.section != static_cast<int>(index) || note.level < lowestLevel) continue;
            // Lanes are relative to the section's owner: in a mustHit section a player note in
            // lane 2 stays 2 and an opponent's becomes 6; in other sections it is the reverse.
            const bool ownSide = note.player == section.mustHit();
            out.StartArray();
            out.Double(hundredths(note.timeMs));
            out.Int(note.lane + (ownSide ? 0 : 4));
            // A hold is written one step shorter than it is sung: 400 ms with a 100 ms step
            // becomes 300. Zero marks a plain tap.
            out.Double(note.hold ? hundredths(note.lengthMs - section.stepMs()) : 0.0);
            out.EndArray();
        }
        out.EndArray();
        out.Key("lengthInSteps");
        out.Int(Composition::stepsPerSection);
        out.Key("typeOfSection");
        out.Int(0);
        out.Key("mustHitSection");
        out.Bool(section.mustHit());
        out.Key("bpm");
        out.Double(section.bpm);
        out.Key("changeBPM");
        out.Bool(section.changeBpm);
        out.Key("altAnim");
        out.Bool(section.altAnim);
        out.EndObject();
    }
    out.EndArray();
    out.Key("bpm");
    out.Double(song.bpm);
    out.Key("needsVoices");
    out.Bool(true);
    out.Key("speed");
    out.Double(scrollSpeed(score, difficulty));
    out.Key("player1");
    out.String(song.player1);
    out.Key("player2");
    out.String(song.player2);
    out.Key("gfVersion");
    out.String(song.gfVersion);
    out.Key("noteStyle");
    out.String(song.noteStyle);
    out.Key("stage");
    out.String(song.stage);
    out.Key("validScore");
    out.Bool(true);
    out.EndObject();
    out.EndObject();
    return std::string(text.GetString(), text.GetSize()) + "\n";
}

} // namespace assetgen
