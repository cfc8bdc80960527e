#pragma once
// The song record of one chart (one difficulty of one song): tempo, characters, stage, note
// style, scroll speed and the sections holding the notes. The menus put the record read by
// Song::loadFromJson into PlayState::SONG; the song screen, the song clock and the chart
// editor work on that same record. Members missing from the file read as their null values
// ("", 0, false); each consumer applies its own fallback. `members` keeps the record as the
// file stored it (every member in file order with its stored value), as SectionData does.
#include "play/SectionData.h"

#include "engine/media/Dynamic.h"

#include <string>
#include <vector>

struct SongData {
    std::string song;               // song name with capitals and spaces, e.g. "Dad Battle"
    std::vector<SectionData> notes; // the sections in play order
    double bpm = 0;                 // tempo at the start of the song
    bool needsVoices = false;       // the song has a separate vocal track
    double speed = 0;               // scroll speed, used when the save key scrollSpeed is 1
    std::string player1;            // player character id, e.g. "bf"
    std::string player2;            // opponent character id, e.g. "dad"
    std::string gfVersion;          // speaker character id; unknown or empty gives "gf"
    std::string noteStyle;          // "pixel" for pixel-art notes, anything else is normal
    std::string stage;              // stage id; unknown or empty builds the default stage
    bool validScore = false;        // the result may be saved as a score (set by the reader)
    engine::Dynamic members;        // the record as stored; null for a new record

    // Equal chart contents, unknown members included (the order of known ones is not compared).
    bool operator==(const SongData& other) const;
};
