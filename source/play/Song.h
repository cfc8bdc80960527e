#pragma once
// The shape of a chart's song record with its class defaults, and the chart readers:
// loadFromJson reads a chart by folder and chart name from the asset tree, parseJSONshit reads
// one from its text (the chart editor's autosave). A chart that cannot be read, or that lacks
// what a song needs to play, gives null and a trace line saying why.
#include "play/SectionData.h"
#include "play/SongData.h"

#include "engine/media/Dynamic.h"

#include <memory>
#include <string>
#include <vector>

class Song {
public:
    // The scroll speed of a chart that gives none (or one not above 0).
    static constexpr double defaultSpeed = 1;

    std::string song;
    std::vector<SectionData> notes;
    double bpm;
    bool needsVoices = true;
    double speed = defaultSpeed;
    std::string player1 = "bf";
    std::string player2 = "dad";
    std::string gfVersion = "gf";
    std::string noteStyle = "normal";
    std::string stage = "stage";

    Song(std::string song, std::vector<SectionData> notes, double bpm);

    // Reads "data/<folder>/<chart name>.json" (both lower-cased, spaces to "-"), ignoring
    // anything after the text's last "}". The menus pass the chart name with its difficulty
    // suffix and the song name as folder: ("Dad Battle-hard", "Dad Battle") reads
    // data/dad-battle/dad-battle-hard.json. Null when the chart is missing or unreadable.
    static std::shared_ptr<SongData> loadFromJson(const std::string& chartName, const std::string& folder = "");

    // Reads a chart from its JSON text: the root's "song" record, with validScore set to true.
    // Rejected (null) when the text is not JSON, has no "song" record, its "notes" is not an
    // array or its "bpm" is not a number above 0 and at most Conductor::maxBpm; note entries
    // with a time that is not a number or a lane outside 0-7, and tempo changes to a tempo
    // outside that range, are left out of play with a trace line each (the record still holds
    // them, as stored, for the chart editor to write back). A section length outside 0-65536
    // steps reads as 16.
    static std::shared_ptr<SongData> parseJSONshit(const std::string& text);

    // The reading of one stored record, shared by the reader and the chart writer (which keeps a
    // stored value while the record still holds what is read from it). A song record's values,
    // its sections aside (validScore true); a section record's, its notes aside; with report, a
    // value read as something else than it says (a speed, a length, a tempo change) is traced.
    static SongData readSongFields(const engine::Dynamic& record, bool report = false);
    static SectionData readSectionFields(const engine::Dynamic& record, std::size_t index = 0, bool report = false);
    // One note entry [strum time, lane, sustain, extras...]; false when it has no playable time or
    // a lane outside 0-7 (such an entry is kept in the section, not played).
    static bool readNoteEntry(const engine::Dynamic& entry, NoteEntry& note);
};
