/*
 * Writes the running song's hits to a new replay file and reads such a file back into the object.
 * SaveReplay() fills a fresh record from the song context and options and leaves the member replay
 * alone, while LoadFromJSON() fills that member. ReplayData does the conversion to and from JSON.
 * Failures are traced and reported by a return value or the loaded flag.
 */
#include "play/Replay.h"

#include "play/HelperFunctions.h"
#include "play/PlayOptions.h"
#include "play/Song.h"
#include "play/SongContext.h"

#include "engine/core/NumberText.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Time.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

const std::string replayFolder = "assets/replays/";

// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 names, do not count as negative
// and pass unchanged. A zero byte is caught by the first test.
bool unsafeInFileName(unsigned char c) { return c < 0x20 || c == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr; }

} // namespace

const std::string Replay::version = "1.0";

Replay::Replay(std::string path) : path(std::move(path)) {
    replay.timestamp = engine::Time::formatLocal(engine::Time::now());
    replay.replayGameVer = version;
}

bool Replay::SaveReplay(const std::vector<double>& notes, double noteOffset) const {
    if (!SongContext::current.SONG) {
        ZQ_TRACE("failed to save replay: no song is loaded");
        return false;
    }
    const SongData& song = *SongContext::current.SONG;
    ReplayData record;
    record.songName = HelperFunctions::toLowerCase(song.song);
    record.songDiff = SongContext::current.storyDifficulty;
    // The player's scroll speed counts only above 1: a setting of 1 uses the chart's speed, 2.5
    // replaces it.
    const bool ownSpeed = PlayOptions::hasScrollSpeed() && PlayOptions::scrollSpeed() > 1;
    record.noteSpeed = ownSpeed ? PlayOptions::scrollSpeed() : song.speed;
    // Written as a negation so that NaN is caught as well as zero and negative speeds.
    if (!(record.noteSpeed > 0)) // the reader takes speeds above 0 only, as the chart reader does
        record.noteSpeed = Song::defaultSpeed;
    record.isDownscroll = PlayOptions::downscroll();
    record.songNotes = notes;
    record.noteOffset = noteOffset;
    // Read once, so the timestamp in the record and the time in the file name mean the same
    // moment.
    const auto savedAt = engine::Time::now();
    record.timestamp = engine::Time::formatLocal(savedAt);
    record.replayGameVer = version;

    const std::string file = replayFolder + "replay-" + fileSafeName(song.song) + "-time" +
        engine::numberToText(static_cast<double>(savedAt)) + ".tolvanReplay";
    // The folder must exist before the write; if it cannot be made, no write is tried.
    if (!engine::Files::createDirectory(replayFolder) || !engine::Files::writeText(file, record.toJson())) {
        ZQ_TRACE("failed to save replay: cannot write " + file);
        return false;
    }
    return true;
}

// fromJson assigns its output only on success, which is what keeps the present record intact after
// a failure. loaded is only ever set here, never cleared.
void Replay::LoadFromJSON() {
    const std::string file = engine::Files::cwd() + replayFolder + path;
    ZQ_TRACE("loading " + file + " replay...");
    std::string text;
    std::string reason;
    if (!engine::Files::readText(file, text))
        reason = "cannot read " + file;
    else if (ReplayData::fromJson(text, replay, reason)) {
        loaded = true;
        return;
    }
    ZQ_TRACE("failed!\n" + reason);
}

// Returns an object even when the file could not be read; the trace then shows the default record,
// and loaded tells the two cases apart.
std::shared_ptr<Replay> Replay::LoadReplay(const std::string& f) {
    auto rep = std::make_shared<Replay>(f);
    rep->LoadFromJSON();
    ZQ_TRACE("basic replay data:\nSong Name: " + rep->replay.songName + "\nSong Diff: " +
             std::to_string(rep->replay.songDiff) + "\nNotes Length: " + std::to_string(rep->replay.songNotes.size()));
    return rep;
}

std::string Replay::fileSafeName(const std::string& song) {
    std::string safe;
    safe.reserve(song.size());
    for (std::size_t i = 0; i < song.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(song[i]);
        // A pair of dots becomes one "-" and both are consumed, so "a...b" gives "a-.b". A single
        // dot is kept.
        if (c == '.' && i + 1 < song.size() && song[i + 1] == '.') {
            safe += '-';
            ++i;
        } else {
            safe += unsafeInFileName(c) ? '-' : static_cast<char>(c);
        }
    }
    return safe;
}
