#pragma once
// Writes generated files safely: parent folders are made, the bytes go to a temporary
// name and are renamed into place, so a file on disk is always either old or complete.
#include <string>

namespace assetgen {

class FileOutput {
public:
    // Writes the bytes to path (through path + ".tmp"); throws std::runtime_error on failure.
    static void write(const std::string& path, const std::string& bytes);
    // Creates the folders above path.
    static void makeParent(const std::string& path);
    // Renames a finished temporary file to its final name; throws on failure.
    static void commit(const std::string& temporary, const std::string& path);
};

} // namespace assetgen
