#pragma once
// The chart file's member names and the writer of a chart record back to its JSON text, as the
// chart editor saves and autosaves it: an object whose only member "song" is the song record, in
// compact form. A record read from a file is written with the file's members in the file's
// order, unknown ones carried unchanged; a known member the file lacked is written only when it
// now holds something its absence would not read as. A new record (no file members) writes every
// member. Reading the written text gives the same record again.
#include "play/SongData.h"

#include "engine/media/Dynamic.h"

#include <string>
#include <vector>

class ChartText {
public:
    // The song and section members the records know, in the order a new record writes them.
    static const std::vector<std::string>& songKeys();
    static const std::vector<std::string>& sectionKeys();

    // A record's file members with the known ones kept only as names (null values).
    static engine::Dynamic fileMembers(const engine::Dynamic& record, const std::vector<std::string>& known);
    // True when both hold the same unknown members in the same order.
    static bool sameUnknownMembers(const engine::Dynamic& a, const engine::Dynamic& b,
                                   const std::vector<std::string>& known);

    // The song record as JSON values, and the whole chart text {"song":record}.
    static engine::Dynamic songRecord(const SongData& song);
    static engine::Dynamic sectionRecord(const SectionData& section);
    static std::string chartText(const SongData& song);
};
