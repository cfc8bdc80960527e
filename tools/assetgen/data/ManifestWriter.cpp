/*
 * Builds each manifest from what is on disk: filesUnder collects relative paths, manifestText
 * filters, sorts and prints them, and writeAll stores the result. The manifests go beside the
 * assets folder, not into it, so they never list themselves.
 */
#include "data/ManifestWriter.h"

#include "common/FileOut.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <filesystem>

namespace assetgen {
namespace {

// Files under a folder, relative to it, skipping hidden and unfinished files.
std::vector<std::string> filesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    // A library without a folder gets a manifest with an empty asset list instead of an error.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // generic_string uses forward slashes on every platform, which the search for '/' in
        // manifestText depends on.
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] == '.' || relative.ends_with(".tmp")) continue;
        files.push_back(relative);
    }
    return files;
}

} // namespace

std::string ManifestWriter::manifestText(const std::string& root, const std::string& library,
                                         const std::vector<std::string>& libraries) {
    // The default library is rooted at assets itself; any other has its own subfolder there.
    const bool preload = library == "default";
    const std::filesystem::path assets = std::filesystem::path(root) / "assets";
    std::vector<std::string> files = filesUnder(preload ? assets : assets / library);
    if (preload) {
        std::erase_if(files, [&](const std::string& file) {
            const std::string top = file.substr(0, file.find('/'));
            // Without a slash find returns npos and top is the whole name, so files directly in
            // assets stay. With "shared" among the libraries, "shared/a.png" is dropped while
            // "data/a.txt" is kept.
            if (top == file) return false;
            return top == "replays" || std::find(libraries.begin(), libraries.end(), top) != libraries.end();
        });
    }
    // Directory iteration has no guaranteed order; sorting keeps the output the same between runs.
    std::sort(files.begin(), files.end());
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> out(text);
    out.SetIndent(' ', 2);
    out.StartObject();
    out.Key("name");
    out.String(library.c_str());
    out.Key("rootPath");
    out.String(preload ? "assets/" : ("assets/" + library + "/").c_str());
    out.Key("assets");
    out.StartArray();
    for (const std::string& file : files) out.String(file.c_str());
    out.EndArray();
    out.EndObject();
    return std::string(text.GetString(), text.GetSize()) + "\n";
}

void ManifestWriter::writeAll(const std::string& root, const std::vector<std::string>& libraries) {
    for (const std::string& library : libraries) {
        FileOut::write(root + "/manifest/" + library + ".json", manifestText(root, library, libraries));
    }
}

} // namespace assetgen
