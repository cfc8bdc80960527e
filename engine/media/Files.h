#pragma once
// File system access for the game: paths are relative to the working directory unless absolute.
// Whole-file reads and writes; writes go to a temporary file in the same folder which is synced
// and then renamed over the target, so a crash in the middle leaves the old file whole (and the
// temporary one, "<file>.XXXXXX.tmp", which removeLeftoverTemporaries takes away at the next start).
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    // The working directory with a trailing "/".
    static std::string cwd();
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // The file name's extension with its dot, lower-cased: ".png"; "" when it has none.
    static std::string extension(const std::string& path);
    // Reads the whole file into out; false (out unchanged) when it cannot be read.
    static bool readText(const std::string& path, std::string& out);
    // Writes text (any bytes) through a new temporary file beside the target and a rename; false
    // (target untouched) on any failure. Only a regular file is replaced: a path naming a device,
    // pipe or folder is refused with a trace.
    static bool writeText(const std::string& path, const std::string& text);
    // True for the name of a temporary file writeText makes beside a file: "<file>.XXXXXX.tmp", the
    // X six letters or digits, <file> not empty (and equal to `of` when that is given).
    static bool isTemporaryName(const std::string& name, const std::string& of = "");
    // Removes, with a trace each, the regular files of the folder with such a name (temporaries of
    // `of` only, when given) that were last written before this process started: what a write cut
    // short by a crash leaves. Returns how many were removed.
    static int removeLeftoverTemporaries(const std::string& folder, const std::string& of = "");
    // Renames (moves) a file; false when it fails.
    static bool rename(const std::string& from, const std::string& to);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // Entry names of a folder without "." and "..", unsorted; empty when it cannot be listed.
    static std::vector<std::string> readDirectory(const std::string& path);
};

} // namespace engine
