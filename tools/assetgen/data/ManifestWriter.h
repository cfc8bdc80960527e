#pragma once
// Writes the asset library manifests: for each library the sorted list of its files, found by
// walking the generated tree, so the manifests list everything every generator wrote.
#include <string>
#include <vector>

namespace assetgen {

class ManifestWriter {
public:
    // The manifest text of a library from the files under root/assets (default excludes the
    // other libraries' folders and the replay folder).
    static std::string manifestText(const std::string& root, const std::string& library,
                                    const std::vector<std::string>& libraries);
    // Writes root/manifest/<library>.json for every library.
    static void writeAll(const std::string& root, const std::vector<std::string>& libraries);
};

} // namespace assetgen
