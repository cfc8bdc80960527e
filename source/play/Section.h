#pragma once
// The shape of one chart section with its class defaults: a 16-step section belonging to the
// player with no notes. Chart sections themselves are SectionData records.
#include "play/NoteEntry.h"

#include <vector>

class Section {
public:
    static int COPYCAT;

    std::vector<NoteEntry> sectionNotes;
    int lengthInSteps;
    int typeOfSection = 0;
    bool mustHitSection = true;

    explicit Section(int lengthInSteps = 16);
};
