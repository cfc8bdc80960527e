#pragma once
// The files below some folders as they stand (path, kind, size, modification time), to show that
// a run wrote nothing there: the folders' links are followed, so a write through the game folder's
// links into the tree they lead to counts too, and the left-out folders, where the run may write,
// are not looked into.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testgame {

class WriteWatch {
public:
    WriteWatch(const std::vector<std::filesystem::path>& watched, const std::vector<std::filesystem::path>& leftOut);

    // Every file or folder added, changed or removed since the watch was made, one line each
    // ("added <path>", "changed <path>", "removed <path>"); empty when nothing was.
    std::vector<std::string> changes() const;

private:
    struct Entry {
        std::filesystem::file_type type = std::filesystem::file_type::none;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool operator==(const Entry&) const = default;
    };
    using Files = std::map<std::filesystem::path, Entry>;

    Files record() const;

    std::vector<std::filesystem::path> watched_;
    std::vector<std::filesystem::path> leftOut_;
    Files before_;
};

} // namespace testgame
