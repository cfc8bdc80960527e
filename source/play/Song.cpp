/*
 * Turns chart text into a SongData in two stages: loadFromJson finds the asset and cuts its text
 * down to the JSON object, then parseJSONshit parses that and checks it. Only a missing song
 * record, section list or playable opening tempo, or text that does not parse, makes the result
 * null. Past those checks, damaged values are replaced and unplayable notes are set aside, so one
 * bad entry does not cost the player the song. The field readers work on a single record and hold
 * no state.
 */
#include "play/Song.h"

#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/ChartText.h"
#include "play/HelperFunctions.h"

#include "engine/core/NumberText.h"
#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::Dynamic;

namespace {

// Bytes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
bool isBlank(char c) { return c == ' ' || (c >= 9 && c <= 13); }

// A loosely typed flag: a number counts as set when it is not 0.
bool readFlag(const Dynamic& value) {
    // Numbers are tested first, so a stored 1 or 0.5 sets the flag; other kinds are left to
    // asBool.
    if (value.isNumber()) return value.asNumber() != 0;
    return value.asBool();
}

// A tempo the song can be timed by: above 0 and at most Conductor::maxBpm.
bool isPlayableTempo(const Dynamic& value) {
    return value.isNumber() && std::isfinite(value.asNumber()) && value.asNumber() > 0 &&
        value.asNumber() <= Conductor::maxBpm;
}

// A scroll speed the notes can move at: a number above 0.
bool isPositiveNumber(const Dynamic& value) {
    return value.isNumber() && std::isfinite(value.asNumber()) && value.asNumber() > 0;
}

// The cast drops any fraction of maxBpm from the wording only; the check compares with the full
// value.
const std::string tempoRule = "a number above 0 and at most " + std::to_string(static_cast<int>(Conductor::maxBpm));

// Sections are a few bars long; a length past this is a broken chart and reads as the usual 16.
constexpr int maxSectionSteps = 1 << 16;

// Returns the loaders' own result type, so a failed check can trace its reason and give null in
// one statement.
std::shared_ptr<SongData> rejectChart(const std::string& reason) {
    ZQ_TRACE("chart could not be read: " + reason);
    return nullptr;
}

} // namespace

// Writes to note only after the time and lane have passed, so a false return leaves it untouched.
// The note's id and stored members are not set here.
bool Song::readNoteEntry(const Dynamic& entry, NoteEntry& note) {
    const Dynamic time = entry.at(0);
    const Dynamic lane = entry.at(1);
    if (!time.isNumber() || !std::isfinite(time.asNumber())) return false;
    if (!lane.isNumber() || !std::isfinite(lane.asNumber())) return false;
    // Truncation runs toward zero, so a lane of 7.9 counts as 7 and passes, while 8 fails. The
    // note keeps the untruncated number.
    const double chartLane = std::trunc(lane.asNumber());
    if (chartLane < 0 || chartLane > 7) return false;
    const double sustain = entry.at(2).asNumber();
    note.strumTime = time.asNumber();
    note.lane = lane.asNumber();
    // An infinite or NaN sustain costs the note its hold, not its place in play.
    note.sustainLength = std::isfinite(sustain) ? sustain : 0;
    note.extra.clear();
    // Slots 0 to 2 are already taken, so an entry of five elements leaves two extras, in their
    // stored order.
    for (std::size_t i = 3; i < entry.size(); ++i) note.extra.push_back(entry.at(i));
    return true;
}

SectionData Song::readSectionFields(const Dynamic& record, std::size_t index, bool report) {
    SectionData section;
    section.lengthInSteps = record.get("lengthInSteps").asInt();
    // Both ends are allowed: 0 and 65536 pass, while -1 and 65537 become 16. A missing length
    // therefore stays 0.
    if (section.lengthInSteps < 0 || section.lengthInSteps > maxSectionSteps) {
        if (report)
            ZQ_TRACE("chart section " + std::to_string(index) + " is " + std::to_string(section.lengthInSteps) +
                     " steps long; read as 16");
        section.lengthInSteps = 16;
    }
    section.typeOfSection = record.get("typeOfSection").asInt();
    section.mustHitSection = readFlag(record.get("mustHitSection"));
    section.bpm = record.get("bpm").asNumber();
    section.changeBPM = readFlag(record.get("changeBPM"));
    section.altAnim = readFlag(record.get("altAnim"));
    // A playable tempo is demanded only where the section changes to it. Dropping the change
    // clears the flag alone; section.bpm keeps the number read.
    if (section.changeBPM && !isPlayableTempo(record.get("bpm"))) {
        if (report)
            ZQ_TRACE("chart section " + std::to_string(index) + " changes to a tempo that is not " + tempoRule +
                     "; change left out");
        section.changeBPM = false;
    }
    return section;
}

// Leaves notes and members empty; parseJSONshit fills them afterwards.
SongData Song::readSongFields(const Dynamic& record, bool report) {
    SongData song;
    song.song = record.get("song").asString();
    song.bpm = record.get("bpm").asNumber();
    song.needsVoices = readFlag(record.get("needsVoices"));
    song.speed = record.get("speed").asNumber();
    if (!isPositiveNumber(record.get("speed"))) {
        // A speed of 0 would keep every note on the receptor line.
        if (report)
            ZQ_TRACE("chart \"speed\" is missing or not above 0; the notes scroll at " +
                     engine::numberToText(Song::defaultSpeed));
        song.speed = Song::defaultSpeed;
    }
    song.player1 = record.get("player1").asString();
    song.player2 = record.get("player2").asString();
    song.gfVersion = record.get("gfVersion").asString();
    song.noteStyle = record.get("noteStyle").asString();
    song.stage = record.get("stage").asString();
    // Set whatever the file says, because SongContext::mayStoreScore refuses a chart without it.
    song.validScore = true;
    return song;
}

namespace {

// A record that is not an object still yields a section, so the sections after it keep their
// index.
SectionData readSection(const Dynamic& record, std::size_t index) {
    if (!record.isObject()) ZQ_TRACE("chart section " + std::to_string(index) + " is not a record; read as empty");
    SectionData section = Song::readSectionFields(record, index, true);
    const Dynamic entries = record.get("sectionNotes");
    if (!entries.isNull() && !entries.isArray())
        ZQ_TRACE("chart section " + std::to_string(index) + " has sectionNotes that are not a list; read as empty");
    section.sectionNotes.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Dynamic entry = entries.at(i);
        NoteEntry note;
        if (Song::readNoteEntry(entry, note)) {
            // Kept as stored only where the values would not write it back as it stood.
            if (!(ChartText::noteRecord(note) == entry)) note.stored = entry;
            section.sectionNotes.push_back(std::move(note));
        } else {
            ZQ_TRACE("chart section " + std::to_string(index) + " note " + std::to_string(i) +
                     " has no playable time or lane 0-7; kept in the chart, not played");
            // The last playable entry so far marks the place. In a list of playable A, two bad
            // entries and playable B, both bad ones get A's id; a bad entry ahead of all playable
            // ones gets 0.
            const std::uint64_t after = section.sectionNotes.empty() ? 0 : section.sectionNotes.back().id;
            section.unplayedNotes.push_back({after, entry});
        }
    }
    section.members = ChartText::storedMembers(record, "sectionNotes");
    return section;
}

} // namespace

// Inside the initializers the parameters hide the members of the same names, so the moves take
// from the parameters.
Song::Song(std::string song, std::vector<SectionData> notes, double bpm)
    : song(std::move(song)), notes(std::move(notes)), bpm(bpm) {}

std::shared_ptr<SongData> Song::loadFromJson(const std::string& chartName, const std::string& folder) {
    const std::string f = HelperFunctions::toLowerCase(folder);
    const std::string n = HelperFunctions::toLowerCase(chartName);
    ZQ_TRACE("loading " + f + "/" + n);
    // Paths::json turns the spaces into "-".
    const std::string id = Paths::json(f + "/" + n);
    if (!engine::Assets::exists(id, engine::AssetType::Text)) return rejectChart(id + " does not exist");

    std::string text = engine::Assets::getText(id);
    // For two spaces, {"a":1} and trailing xx, start is 2 and lastBrace is 8, so substr takes 8 +
    // 1 - 2 = 7 characters, exactly the object.
    const std::size_t start = std::find_if_not(text.begin(), text.end(), isBlank) - text.begin();
    const std::size_t lastBrace = text.rfind('}');
    if (lastBrace == std::string::npos || lastBrace < start) return rejectChart(id + " holds no JSON object");
    return parseJSONshit(text.substr(start, lastBrace + 1 - start));
}

std::shared_ptr<SongData> Song::parseJSONshit(const std::string& text) {
    const engine::Json::Result parsed = engine::Json::parse(text);
    if (!parsed.ok) return rejectChart(parsed.error);
    const Dynamic record = parsed.value.get("song");
    if (!record.isObject()) return rejectChart("no \"song\" record");
    const Dynamic sections = record.get("notes");
    if (!sections.isArray()) return rejectChart("\"notes\" is not a list of sections");
    // Only the opening tempo is fatal; a section with a bad tempo merely loses its change.
    if (!isPlayableTempo(record.get("bpm"))) return rejectChart("\"bpm\" is not " + tempoRule);

    auto song = std::make_shared<SongData>(readSongFields(record, true));
    song->notes.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) song->notes.push_back(readSection(sections.at(i), i));
    song->members = ChartText::storedMembers(record, "notes");
    return song;
}
