#include "play/SectionData.h"

#include "play/ChartText.h"

std::size_t SectionData::removeNotes(const std::function<bool(const NoteEntry&)>& remove) {
    std::vector<NoteEntry> kept;
    kept.reserve(sectionNotes.size());
    std::uint64_t previous = 0; // the last entry kept
    for (NoteEntry& note : sectionNotes) {
        if (!remove(note)) {
            previous = note.id;
            kept.push_back(std::move(note));
            continue;
        }
        for (UnplayedNote& unplayed : unplayedNotes)
            if (unplayed.after == note.id) unplayed.after = previous;
    }
    const std::size_t removed = sectionNotes.size() - kept.size();
    sectionNotes = std::move(kept);
    return removed;
}

namespace {

// The unplayable entries with their places as positions in the section's list (0 for its start,
// i for after entry i - 1, past the end for an entry that is no longer there), so that sections
// read apart compare by content.
std::vector<std::pair<std::size_t, engine::Dynamic>> placed(const SectionData& section) {
    std::vector<std::pair<std::size_t, engine::Dynamic>> out;
    for (const SectionData::UnplayedNote& unplayed : section.unplayedNotes) {
        std::size_t place = 0;
        if (unplayed.after != 0) {
            place = section.sectionNotes.size() + 1;
            for (std::size_t i = 0; i < section.sectionNotes.size(); ++i)
                if (section.sectionNotes[i].id == unplayed.after) place = i + 1;
        }
        out.emplace_back(place, unplayed.stored);
    }
    return out;
}

} // namespace

bool SectionData::operator==(const SectionData& other) const {
    return sectionNotes == other.sectionNotes && lengthInSteps == other.lengthInSteps &&
        typeOfSection == other.typeOfSection && mustHitSection == other.mustHitSection && bpm == other.bpm &&
        changeBPM == other.changeBPM && altAnim == other.altAnim && placed(*this) == placed(other) &&
        ChartText::sameUnknownMembers(members, other.members, ChartText::sectionKeys());
}
