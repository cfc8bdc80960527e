#pragma once
// One section of a chart as read from the chart file (or made by the chart editor). Members
// missing from the file read as their null values (0, false), as each consumer expects.
// `members` keeps the record as the file had it: every member name in file order, with the
// values of members this record does not know (the known ones stand there as null), so a chart
// written back keeps what it was read with.
#include "play/NoteEntry.h"

#include "engine/media/Dynamic.h"

#include <vector>

struct SectionData {
    std::vector<NoteEntry> sectionNotes; // the notes of the section ("sectionNotes")
    int lengthInSteps = 0;               // length in steps, a step being a quarter beat
    int typeOfSection = 0;               // section kind; stored and written back only
    bool mustHitSection = false;         // the section is the player's
    double bpm = 0;                      // tempo from this section on, when changeBPM is set
    bool changeBPM = false;              // the section starts a tempo change to bpm
    bool altAnim = false;                // the opponent sings its "-alt" animations here
    engine::Dynamic members;             // the file's member order and unknown members; null for a new section

    // Equal chart contents, unknown members included (the order of known ones is not compared).
    bool operator==(const SectionData& other) const;
};
