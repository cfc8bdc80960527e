#pragma once
// A replay: the record of one played song kept as a file in "assets/replays/". The song screen
// records the hit strum times while a song is played normally and saves them at the song end;
// the replay list loads a file so the song screen can play the chart back in bot play, hitting
// exactly the recorded notes.
#include "play/ReplayData.h"

#include <memory>
#include <string>
#include <vector>

class Replay {
public:
    // Format version written into every replay ("1.0").
    static const std::string version;

    std::string path;    // file name inside the replay folder
    ReplayData replay;   // the record: defaults until LoadFromJSON reads a file
    bool loaded = false; // LoadFromJSON read a whole replay record from the file

    // A replay named path holding the default record (song "Tutorial", normal, speed 1.5).
    explicit Replay(std::string path);

    // Writes a new replay file of the running song (PlayState::SONG, storyDifficulty and the
    // scroll options) with the given strum times and the note offset they were placed with as
    // "assets/replays/replay-<song>-time<ms>.tolvanReplay".
    // Characters of the song name that cannot stand in a file name become "-". A failed write is
    // traced and returns false; an existing replay is never damaged (temporary file and rename).
    bool SaveReplay(const std::vector<double>& notes, double noteOffset = 0) const;

    // Reads "assets/replays/" + path into replay. A missing or unreadable file, or one that
    // lacks the members a replay needs, is traced and leaves replay as it was.
    void LoadFromJSON();

    // A replay of the file name f with its file read, after a summary trace.
    static std::shared_ptr<Replay> LoadReplay(const std::string& f);

    // The song-name part of a replay file name: path separators, control characters, ".." and
    // characters not allowed in file names become "-"; ordinary names stay as they are.
    static std::string fileSafeName(const std::string& song);
};
