#pragma once
// Writes generated files safely: parent folders are made, the bytes go to a temporary
// name first and are renamed into place, so a file on disk is always either old or complete.
// A failure throws std::runtime_error naming the file, so the tool stops with an error.
#include <string>
#include <string_view>

namespace assetgen {

class FileOut {
public:
    // Writes the bytes to path (through path + ".tmp").
    static void write(const std::string& path, std::string_view bytes);
    // Copies a whole file the same way; throws as well when the source cannot be read.
    static void copy(const std::string& from, const std::string& to);
    // Makes every missing folder above path.
    static void makeParents(const std::string& path);
    // Renames a finished temporary file to its final name.
    static void commit(const std::string& temporary, const std::string& path);
};

} // namespace assetgen
