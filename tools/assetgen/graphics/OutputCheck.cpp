/*
 * Goes through the key list after the pictures are written and counts everything that does not
 * match it. Each key's picture must exist; for the two atlas kinds the frame names are also read
 * back from the descriptor beside it and compared with the prefixes the key needs. The fonts are
 * checked last, for existence alone. Checking carries on after a problem, so one run reports them
 * all.
 */
#include "graphics/OutputCheck.h"

#include "graphics/AtlasBuilder.h"
#include "graphics/GraphicKeys.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace assetgen {

namespace {

// A file that can't be opened gives an empty string, which run then reports as a descriptor
// without frames.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string unescape(std::string s) {
    // The ampersand comes last so that text it frees is not decoded again: \"&amp;lt;\" ends as
    // \"&lt;\", not as \"<\".
    const std::pair<const char*, char> table[] = {
        {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [from, to] : table)
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), 1, to);
    return s;
}

// Frame names of a Sparrow XML or a packer text this tool wrote.
std::vector<std::string> frameNames(const std::string& text, bool packer) {
    std::vector<std::string> out;
    if (packer) {
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            const size_t eq = line.find(" = ");
            if (eq != std::string::npos) out.push_back(line.substr(0, eq));
            // The last line may lack a newline; substr has then already taken the rest of the
            // text.
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }
    for (size_t at = text.find("name=\""); at != std::string::npos; at = text.find("name=\"", at + 1)) {
        // A quote inside a name is written as an entity, so the next plain quote ends the value.
        // The 6 is the length of the search text.
        const size_t close = text.find('"', at + 6);
        out.push_back(unescape(text.substr(at + 6, close - at - 6)));
    }
    return out;
}

} // namespace

int OutputCheck::run(const std::string& root) {
    int problems = 0;
    auto report = [&](const std::string& what) {
        std::fprintf(stderr, "assetgen: %s\n", what.c_str());
        ++problems;
    };
    for (const auto& key : keys::graphicKeys()) {
        const std::string png = root + "/" + key.file();
        if (!std::filesystem::exists(png)) {
            report("missing " + key.file());
            // With no picture the descriptor is not looked at, so a missing atlas counts as one
            // problem.
            continue;
        }
        if (key.kind != keys::Kind::Sparrow && key.kind != keys::Kind::Packer) continue;
        const bool packer = key.kind == keys::Kind::Packer;
        const std::string desc = root + "/" + key.file(packer ? ".txt" : ".xml");
        const auto names = frameNames(readAll(desc), packer);
        if (names.empty()) report("no frames in " + desc);
        if (packer && static_cast<int>(names.size()) < key.minCells) report("too few frames in " + desc);
        const std::set<std::string> byName(names.begin(), names.end());
        for (const auto& need : key.needs) {
            int count = 0;
            // Counts names that start with the prefix, so a short prefix also counts the frames of
            // longer names beginning the same way.
            for (const auto& n : names) count += n.compare(0, need.prefix.size(), need.prefix) == 0;
            const bool ok = need.exact ? count == need.minFrames : count >= need.minFrames;
            if (!ok) report(key.key + ": prefix \"" + need.prefix + "\" has " + std::to_string(count) + " frames");
            // The count alone can hide a gap: frames 0, 1, 2 and 4 satisfy a need for four, yet
            // frame 3 is reported here.
            if (need.indexed)
                for (int i = 0; i < need.minFrames; ++i)
                    if (!byName.count(AtlasBuilder::frameName(need.prefix, i)))
                        report(key.key + ": no frame " + AtlasBuilder::frameName(need.prefix, i));
        }
    }
    for (const char* font : {keys::kVcrFont, keys::kPixelFont})
        if (!std::filesystem::exists(root + "/" + font)) report(std::string("missing ") + font);
    // Zero means that every check passed; one faulty descriptor can add several to the total.
    return problems;
}

} // namespace assetgen
