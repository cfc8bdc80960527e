#pragma once
// The chart file's member names and the writer of a chart record back to its JSON text, as the
// chart editor saves and autosaves it: an object whose only member "song" is the song record, in
// compact form. A record read from a file is written with the file's members in the file's
// order: each keeps its stored value while the record still holds what the reader reads from it
// (a section length of 1e9 that plays as 16 stays 1e9), and takes the record's value once that
// changed; a member the file lacked is written only when it now holds something its absence would
// not read as; unknown members and the note entries that cannot be played are carried unchanged,
// in place. validScore, which the reader sets, is written as the record holds it. A new record
// (no stored members) writes every member. Reading the written text gives the same record again.
#include "play/SongData.h"

#include "engine/media/Dynamic.h"

#include <string>
#include <vector>

class ChartText {
public:
    // The song and section members the records know, in the order a new record writes them.
    static const std::vector<std::string>& songKeys();
    static const std::vector<std::string>& sectionKeys();

    // A stored record as a chart record keeps it: its members with their values, the list member
    // `listKey` standing as an empty list when it is one (its entries are read into the record).
    static engine::Dynamic storedMembers(const engine::Dynamic& record, const std::string& listKey);
    // True when both hold the same unknown members in the same order.
    static bool sameUnknownMembers(const engine::Dynamic& a, const engine::Dynamic& b,
                                   const std::vector<std::string>& known);

    // The song record as JSON values, and the whole chart text {"song":record}.
    static engine::Dynamic songRecord(const SongData& song);
    static engine::Dynamic sectionRecord(const SectionData& section);
    // One note entry: as stored while its values are the ones read from it, else
    // [strum time, lane, sustain, extras...].
    static engine::Dynamic noteRecord(const NoteEntry& note);
    static std::string chartText(const SongData& song);
};
