#pragma once
// One asset library as its manifest describes it: "manifest/<name>.json" holds
// {"name": "<name>", "rootPath": "assets/<name>/", "assets": ["relative/path.png", ...]}.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetLibrary {
public:
    std::string name;
    // The folder of the library's files, with a trailing "/" ("assets/" for the default one).
    std::string rootPath;
    // The listed files, relative to rootPath.
    std::vector<std::string> assets;

    // Reads a manifest file; nothing (with a trace) when it is missing or malformed.
    static std::optional<AssetLibrary> fromManifest(const std::string& manifestPath);
    // True when the manifest lists the file (a path relative to rootPath).
    bool lists(const std::string& relativePath) const;
};

} // namespace engine
