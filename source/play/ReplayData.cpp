/*
 * Converts a replay record to JSON text and back, checking the members on the way in. The two
 * methods share their key names, so a key changed in one must change in the other. Reading builds
 * a separate record and hands it over only when every check has passed.
 */
#include "play/ReplayData.h"

#include "engine/media/Json.h"

#include <cmath>

using engine::Dynamic;

std::string ReplayData::toJson() const {
    Dynamic notes = Dynamic::array();
    for (double time : songNotes) notes.push(time);
    Dynamic record = Dynamic::object();
    record.set("timestamp", timestamp);
    record.set("noteSpeed", noteSpeed);
    record.set("replayGameVer", replayGameVer);
    record.set("songNotes", notes);
    record.set("isDownscroll", isDownscroll);
    record.set("songDiff", songDiff);
    record.set("songName", songName);
    record.set("noteOffset", noteOffset);
    return engine::Json::stringify(record);
}

// On failure out is untouched and reason names the first problem found. On success reason is left
// as it was.
bool ReplayData::fromJson(const std::string& text, ReplayData& out, std::string& reason) {
    const engine::Json::Result parsed = engine::Json::parse(text);
    if (!parsed.ok) {
        reason = parsed.error;
        return false;
    }
    const Dynamic& record = parsed.value;
    const Dynamic notes = record.get("songNotes");
    const Dynamic name = record.get("songName");
    const Dynamic diff = record.get("songDiff");
    const Dynamic speed = record.get("noteSpeed");
    const Dynamic downscroll = record.get("isDownscroll");

    ReplayData data;
    // Must come before arrayData() is dereferenced below.
    if (!notes.isArray()) {
        reason = "songNotes is not a list";
        return false;
    }
    data.songNotes.reserve(notes.size());
    for (const Dynamic& time : *notes.arrayData()) {
        // One bad entry rejects the whole replay rather than being skipped, so a loaded list is
        // always complete.
        if (!time.isNumber() || !std::isfinite(time.asNumber())) {
            reason = "songNotes holds a value that is not a time";
            return false;
        }
        data.songNotes.push_back(time.asNumber());
    }
    if (!name.isString()) {
        reason = "songName is not a text";
        return false;
    }
    // The comparison is made on the double, before the cast to int, so 1.5 is refused instead of
    // being cut to 1. The fallback of -1 lies outside the accepted values.
    const double difficulty = diff.asNumber(-1);
    if (!diff.isNumber() || (difficulty != 0 && difficulty != 1 && difficulty != 2)) {
        reason = "songDiff is not 0, 1 or 2";
        return false;
    }
    // The finite test is needed as well, since infinity would pass as a speed above 0.
    if (!speed.isNumber() || !std::isfinite(speed.asNumber()) || speed.asNumber() <= 0) {
        reason = "noteSpeed is not a speed above 0";
        return false;
    }
    if (!downscroll.isBool()) {
        reason = "isDownscroll is not a flag";
        return false;
    }
    const Dynamic offset = record.get("noteOffset");
    // The one checked member that may be null; if given, it must be a finite number, so a text
    // such as "5" is refused.
    if (!offset.isNull() && !(offset.isNumber() && std::isfinite(offset.asNumber()))) {
        reason = "noteOffset is not a number of ms";
        return false;
    }
    data.noteOffset = offset.asNumber();
    data.songName = name.asString();
    data.songDiff = static_cast<int>(difficulty);
    data.noteSpeed = speed.asNumber();
    data.isDownscroll = downscroll.asBool();
    // Neither the timestamp nor the version is checked for its type, and the version is not
    // compared, so they never cause a refusal here.
    data.timestamp = record.get("timestamp").asString();
    data.replayGameVer = record.get("replayGameVer").asString();
    out = std::move(data);
    return true;
}
