/*
 * Takes a snapshot of the entries below the watched folders when it is built, and compares a
 * second snapshot with it when asked. Both snapshots come from the same walk, so a difference
 * between the two maps is a difference on disk. The first one is kept unchanged, so changes() can
 * be called repeatedly and still reports against the moment of construction. Unreadable places do
 * not throw: the walk uses error codes and goes on with what it could read.
 */
#include "support/WriteWatch.h"

#include <algorithm>

namespace testgame {

namespace fs = std::filesystem;

namespace {

// Left-out folders are matched by comparing paths, so both lists and the walk need one spelling:
// "a/./b/../c" becomes "<current folder>/a/c". The normalising is textual and resolves no links.
// If no absolute path can be formed, the given one is used.
fs::path absoluteOf(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return (error ? path : absolute).lexically_normal();
}

// A loop of links is not followed past this depth.
constexpr int deepest = 32;

} // namespace

WriteWatch::WriteWatch(const std::vector<fs::path>& watched, const std::vector<fs::path>& leftOut) {
    for (const fs::path& path : watched) watched_.push_back(absoluteOf(path));
    for (const fs::path& path : leftOut) leftOut_.push_back(absoluteOf(path));
    // Must come after both lists are filled, since record() reads them.
    before_ = record();
}

WriteWatch::Files WriteWatch::record() const {
    Files files;
    const auto isLeftOut = [this](const fs::path& path) {
        return std::find(leftOut_.begin(), leftOut_.end(), path) != leftOut_.end();
    };
    for (const fs::path& root : watched_) {
        std::error_code error;
        if (!fs::exists(root, error) || isLeftOut(root)) continue;
        fs::recursive_directory_iterator walk(
            root, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied,
            error);
        for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
            const fs::path path = walk->path().lexically_normal();
            // Direct children of a root have depth 0. An entry at depth 32 is still recorded but
            // not entered, while a left-out one is neither entered nor recorded.
            if (isLeftOut(path) || walk.depth() >= deepest) {
                walk.disable_recursion_pending();
                if (isLeftOut(path)) continue;
            }
            std::error_code statError;
            const fs::file_status status = walk->status(statError);
            Entry entry;
            entry.type = statError ? fs::file_type::not_found : status.type();
            // A folder's own time changes with its entries, which are looked at one by one.
            if (entry.type == fs::file_type::regular) {
                entry.size = walk->file_size(statError);
                entry.modified = walk->last_write_time(statError);
            }
            files[path] = entry;
        }
    }
    return files;
}

std::vector<std::string> WriteWatch::changes() const {
    const Files after = record();
    std::vector<std::string> lines;
    // Both maps are keyed by path, so added and changed entries come out in path order, followed
    // by the removed ones.
    for (const auto& [path, entry] : after) {
        const auto was = before_.find(path);
        if (was == before_.end())
            lines.push_back("added " + path.string());
        else if (!(was->second == entry))
            lines.push_back("changed " + path.string());
    }
    for (const auto& [path, entry] : before_)
        if (!after.count(path)) lines.push_back("removed " + path.string());
    return lines;
}

} // namespace testgame
