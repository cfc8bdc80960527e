#include "play/ChartText.h"

#include "engine/media/Json.h"

#include <algorithm>
#include <utility>

using engine::Dynamic;

namespace {

bool isKnown(const std::string& key, const std::vector<std::string>& known) {
    return std::find(known.begin(), known.end(), key) != known.end();
}

// Sets a known member: always on a new record, else when the file had it or the value is not
// what its absence reads as.
void put(Dynamic& record, bool fromFile, const std::string& key, Dynamic value, bool isNullValue) {
    if (!fromFile || record.has(key) || !isNullValue) record.set(key, std::move(value));
}

// The record's starting object: the file's members in order (known ones as placeholders), or a
// new object whose known members are laid out in the order new records use.
Dynamic startRecord(const Dynamic& members, const std::vector<std::string>& known, bool& fromFile) {
    fromFile = members.isObject();
    if (fromFile) return members.clone();
    Dynamic record = Dynamic::object();
    for (const std::string& key : known) record.set(key, nullptr);
    return record;
}

Dynamic noteRecord(const NoteEntry& note) {
    Dynamic entry = Dynamic::array();
    entry.push(note.strumTime);
    entry.push(note.lane);
    entry.push(note.sustainLength);
    for (const Dynamic& value : note.extra) entry.push(value.clone());
    return entry;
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

Dynamic ChartText::fileMembers(const Dynamic& record, const std::vector<std::string>& known) {
    if (!record.isObject()) return nullptr;
    Dynamic members = Dynamic::object();
    for (const Dynamic::Member& member : *record.objectData())
        members.set(member.first, isKnown(member.first, known) ? Dynamic() : member.second);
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

Dynamic ChartText::sectionRecord(const SectionData& section) {
    bool fromFile = false;
    Dynamic record = startRecord(section.members, sectionKeys(), fromFile);
    Dynamic notes = Dynamic::array();
    for (const NoteEntry& note : section.sectionNotes) notes.push(noteRecord(note));
    put(record, fromFile, "lengthInSteps", section.lengthInSteps, section.lengthInSteps == 0);
    put(record, fromFile, "bpm", section.bpm, section.bpm == 0);
    put(record, fromFile, "changeBPM", section.changeBPM, !section.changeBPM);
    put(record, fromFile, "mustHitSection", section.mustHitSection, !section.mustHitSection);
    put(record, fromFile, "sectionNotes", notes, section.sectionNotes.empty());
    put(record, fromFile, "typeOfSection", section.typeOfSection, section.typeOfSection == 0);
    put(record, fromFile, "altAnim", section.altAnim, !section.altAnim);
    return record;
}

Dynamic ChartText::songRecord(const SongData& song) {
    bool fromFile = false;
    Dynamic record = startRecord(song.members, songKeys(), fromFile);
    Dynamic sections = Dynamic::array();
    for (const SectionData& section : song.notes) sections.push(sectionRecord(section));
    put(record, fromFile, "song", song.song, song.song.empty());
    put(record, fromFile, "notes", sections, false);
    put(record, fromFile, "bpm", song.bpm, song.bpm == 0);
    put(record, fromFile, "needsVoices", song.needsVoices, !song.needsVoices);
    put(record, fromFile, "player1", song.player1, song.player1.empty());
    put(record, fromFile, "player2", song.player2, song.player2.empty());
    put(record, fromFile, "gfVersion", song.gfVersion, song.gfVersion.empty());
    put(record, fromFile, "noteStyle", song.noteStyle, song.noteStyle.empty());
    put(record, fromFile, "stage", song.stage, song.stage.empty());
    put(record, fromFile, "speed", song.speed, song.speed == 0);
    put(record, fromFile, "validScore", song.validScore, !song.validScore);
    return record;
}

std::string ChartText::chartText(const SongData& song) {
    Dynamic root = Dynamic::object();
    root.set("song", songRecord(song));
    return engine::Json::stringify(root);
}
