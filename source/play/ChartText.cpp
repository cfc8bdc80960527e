#include "play/ChartText.h"

#include "play/Song.h"

#include "engine/media/Json.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

using engine::Dynamic;

namespace {

bool isKnown(const std::string& key, const std::vector<std::string>& known) {
    return std::find(known.begin(), known.end(), key) != known.end();
}

// Sets a known member, unless the record came from a file and its field still holds what the
// reader read from the stored member (or from its absence): that member stays as stored.
void put(Dynamic& record, bool fromFile, const std::string& key, Dynamic value, bool asRead) {
    if (!fromFile || !asRead) record.set(key, std::move(value));
}

// The record's starting object: the stored members in order, or a new object whose known
// members are laid out in the order new records use.
Dynamic startRecord(const Dynamic& members, const std::vector<std::string>& known) {
    if (members.isObject()) return members.clone();
    Dynamic record = Dynamic::object();
    for (const std::string& key : known) record.set(key, nullptr);
    return record;
}

// The section's note list: its entries, each unplayable one right after the entry it followed
// (one whose entry is gone, at the end).
Dynamic noteList(const SectionData& section) {
    Dynamic notes = Dynamic::array();
    std::unordered_map<std::uint64_t, std::vector<const Dynamic*>> following;
    for (const SectionData::UnplayedNote& unplayed : section.unplayedNotes)
        following[unplayed.after].push_back(&unplayed.stored);
    auto writeFollowing = [&](std::uint64_t id) {
        const auto found = following.find(id);
        if (found == following.end()) return;
        for (const Dynamic* stored : found->second) notes.push(stored->clone());
        following.erase(found);
    };
    writeFollowing(0);
    for (const NoteEntry& note : section.sectionNotes) {
        notes.push(ChartText::noteRecord(note));
        if (!following.empty()) writeFollowing(note.id);
    }
    for (const SectionData::UnplayedNote& unplayed : section.unplayedNotes)
        if (following.count(unplayed.after)) notes.push(unplayed.stored.clone());
    return notes;
}

} // namespace

const std::vector<std::string>& ChartText::songKeys() {
    static const std::vector<std::string> keys{"song",      "notes",     "bpm",   "needsVoices", "player1",   "player2",
                                               "gfVersion", "noteStyle", "stage", "speed",       "validScore"};
    return keys;
}

const std::vector<std::string>& ChartText::sectionKeys() {
    static const std::vector<std::string> keys{"lengthInSteps", "bpm",           "changeBPM", "mustHitSection",
                                               "sectionNotes",  "typeOfSection", "altAnim"};
    return keys;
}

Dynamic ChartText::storedMembers(const Dynamic& record, const std::string& listKey) {
    if (!record.isObject()) return record;
    Dynamic members = Dynamic::object();
    for (const Dynamic::Member& member : *record.objectData())
        members.set(member.first,
                    member.first == listKey && member.second.isArray() ? Dynamic::array() : member.second);
    return members;
}

bool ChartText::sameUnknownMembers(const Dynamic& a, const Dynamic& b, const std::vector<std::string>& known) {
    auto unknown = [&](const Dynamic& members) {
        std::vector<Dynamic::Member> out;
        if (const Dynamic::ObjectData* data = members.objectData())
            for (const Dynamic::Member& member : *data)
                if (!isKnown(member.first, known)) out.push_back(member);
        return out;
    };
    return unknown(a) == unknown(b);
}

Dynamic ChartText::noteRecord(const NoteEntry& note) {
    if (!note.stored.isNull()) {
        NoteEntry read;
        if (Song::readNoteEntry(note.stored, read) && read == note) return note.stored.clone();
    }
    Dynamic entry = Dynamic::array();
    entry.push(note.strumTime);
    entry.push(note.lane);
    entry.push(note.sustainLength);
    for (const Dynamic& value : note.extra) entry.push(value.clone());
    return entry;
}

Dynamic ChartText::sectionRecord(const SectionData& section) {
    const SectionData read = Song::readSectionFields(section.members);
    const bool hasNotes = !section.sectionNotes.empty() || !section.unplayedNotes.empty();
    const bool sameFields = section.lengthInSteps == read.lengthInSteps && section.bpm == read.bpm &&
        section.changeBPM == read.changeBPM && section.mustHitSection == read.mustHitSection &&
        section.typeOfSection == read.typeOfSection && section.altAnim == read.altAnim;
    // A stored section that was no record stays what it was until something is put into it.
    if (!section.members.isNull() && !section.members.isObject() && sameFields && !hasNotes)
        return section.members.clone();
    const bool fromFile = section.members.isObject();
    Dynamic record = startRecord(section.members, sectionKeys());
    // A stored note list that was no list (or no member at all) stays so while it holds nothing.
    const bool listAsRead = !hasNotes && !section.members.get("sectionNotes").isArray();
    put(record, fromFile, "lengthInSteps", section.lengthInSteps, section.lengthInSteps == read.lengthInSteps);
    put(record, fromFile, "bpm", section.bpm, section.bpm == read.bpm);
    put(record, fromFile, "changeBPM", section.changeBPM, section.changeBPM == read.changeBPM);
    put(record, fromFile, "mustHitSection", section.mustHitSection, section.mustHitSection == read.mustHitSection);
    put(record, fromFile, "sectionNotes", noteList(section), listAsRead);
    put(record, fromFile, "typeOfSection", section.typeOfSection, section.typeOfSection == read.typeOfSection);
    put(record, fromFile, "altAnim", section.altAnim, section.altAnim == read.altAnim);
    return record;
}

Dynamic ChartText::songRecord(const SongData& song) {
    const SongData read = Song::readSongFields(song.members);
    const bool fromFile = song.members.isObject();
    Dynamic record = startRecord(song.members, songKeys());
    Dynamic sections = Dynamic::array();
    for (const SectionData& section : song.notes) sections.push(sectionRecord(section));
    put(record, fromFile, "song", song.song, song.song == read.song);
    put(record, fromFile, "notes", sections, false);
    put(record, fromFile, "bpm", song.bpm, song.bpm == read.bpm);
    put(record, fromFile, "needsVoices", song.needsVoices, song.needsVoices == read.needsVoices);
    put(record, fromFile, "player1", song.player1, song.player1 == read.player1);
    put(record, fromFile, "player2", song.player2, song.player2 == read.player2);
    put(record, fromFile, "gfVersion", song.gfVersion, song.gfVersion == read.gfVersion);
    put(record, fromFile, "noteStyle", song.noteStyle, song.noteStyle == read.noteStyle);
    put(record, fromFile, "stage", song.stage, song.stage == read.stage);
    put(record, fromFile, "speed", song.speed, song.speed == read.speed);
    // Set by the reader, not read from the file: written as held, left out only when the file
    // lacked it and it is not set.
    put(record, fromFile, "validScore", song.validScore, !song.validScore && !song.members.has("validScore"));
    return record;
}

std::string ChartText::chartText(const SongData& song) {
    Dynamic root = Dynamic::object();
    root.set("song", songRecord(song));
    return engine::Json::stringify(root);
}
