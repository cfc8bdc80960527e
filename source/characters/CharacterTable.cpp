/*
 * Copies the entries out of the character records once, on first use, and answers name lookups by
 * scanning that list in order.
 */
#include "characters/CharacterTable.h"

#include "characters/CharacterRecords.h"

const std::vector<CharacterEntry>& CharacterTable::entries() {
    static const std::vector<CharacterEntry> table = [] {
        std::vector<CharacterEntry> out;
        for (const CharacterRecord& r : CharacterRecords::all())
            if (r.hasEntry()) out.push_back(r.entry);
        return out;
    }();
    return table;
}

const CharacterEntry* CharacterTable::find(const std::string& name) {
    // If two entries share a name, the earlier one is returned.
    for (const CharacterEntry& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}
