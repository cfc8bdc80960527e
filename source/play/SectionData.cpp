#include "play/SectionData.h"

#include "play/ChartText.h"

bool SectionData::operator==(const SectionData& other) const {
    return sectionNotes == other.sectionNotes && lengthInSteps == other.lengthInSteps &&
        typeOfSection == other.typeOfSection && mustHitSection == other.mustHitSection && bpm == other.bpm &&
        changeBPM == other.changeBPM && altAnim == other.altAnim &&
        ChartText::sameUnknownMembers(members, other.members, ChartText::sectionKeys());
}
