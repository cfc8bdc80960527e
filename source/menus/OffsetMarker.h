#pragma once
// The per-song offset marker: an empty file in the song's data folder whose name is the song's
// extra note offset, "<data folder><song, lower-cased>/<offset>.offset". The game never creates
// or reads these files; the pause overlay only renames the marker when it steps the offset.
// A rename is made only when it is safe: the song name must be one plain folder name (no
// separator, no "..", no NUL), the marker must be an existing regular file, and no file of the
// new name may exist; anything else is traced and nothing on disk changes.
#include <string>

class OffsetMarker {
public:
    // The folder holding the songs' data folders; a path relative to the working directory.
    static inline std::string dataFolder = "assets/data/";

    // The marker's path for a song and an offset (spaces of the name are kept).
    static std::string path(const std::string& song, double offset);

    // Renames the marker of `from` to the marker of `to`; false (with a trace) when it did not.
    static bool rename(const std::string& song, double from, double to);
};
