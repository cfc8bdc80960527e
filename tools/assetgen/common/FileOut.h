#pragma once
// Writes generated files safely: parent folders are made, the bytes go to a temporary
// name first and are renamed into place, so a reader never sees half a file.
#include <string>
#include <string_view>

namespace assetgen {

class FileOut {
public:
    // Writes the bytes to path (atomically); false and a message on stderr when it fails.
    static bool write(const std::string& path, std::string_view bytes);
    // Copies a whole file; false when the source cannot be read or the target written.
    static bool copy(const std::string& from, const std::string& to);
    // Makes every missing folder above path.
    static void makeParents(const std::string& path);
};

} // namespace assetgen
