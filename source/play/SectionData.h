#pragma once
// One section of a chart as read from the chart file (or made by the chart editor). Members
// missing from the file read as their null values (0, false), as each consumer expects.
// `members` keeps the record as the file stored it: every member in file order with its stored
// value (the note list stands there as an empty list when it was one), so a chart written back
// keeps what it was read with, also where the reader took a value otherwise (a length of 1e9
// played as 16). Entries that cannot be played stay in unplayedNotes, out of play.
#include "play/NoteEntry.h"

#include "engine/media/Dynamic.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct SectionData {
    std::vector<NoteEntry> sectionNotes; // the notes of the section ("sectionNotes")
    int lengthInSteps = 0;               // length in steps, a step being a quarter beat
    int typeOfSection = 0;               // section kind; stored and written back only
    bool mustHitSection = false;         // the section is the player's
    double bpm = 0;                      // tempo from this section on, when changeBPM is set
    bool changeBPM = false;              // the section starts a tempo change to bpm
    bool altAnim = false;                // the opponent sings its "-alt" animations here
    engine::Dynamic members;             // the record as stored; null for a new section

    // An entry of the file's note list that cannot be played (no time, a lane outside 0-7, not a
    // list), as stored, with its place in that list: right after the playable entry `after`
    // (NoteEntry::id; 0 for the list's start). Written back there, never played.
    struct UnplayedNote {
        std::uint64_t after = 0;
        engine::Dynamic stored;
    };
    std::vector<UnplayedNote> unplayedNotes; // in list order

    // Removes the playable entries `remove` says; unplayable entries that followed one stay at
    // its place. How many went.
    std::size_t removeNotes(const std::function<bool(const NoteEntry&)>& remove);

    // Equal chart contents, unknown members included (the order of known ones is not compared).
    bool operator==(const SectionData& other) const;
};
