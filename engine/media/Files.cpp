/*
 * Wraps the file system in calls that report failure by their result and, in writeText and the
 * clean-up, also by a trace. Writing is the involved part: writeText fills a uniquely named file
 * beside the target, syncs it, and renames it into place. isTemporaryName recognises those names,
 * and removeLeftoverTemporaries uses it, with the process start time, to clear what interrupted
 * writes left behind. The name layout is therefore shared by the writer and the recogniser and
 * must change in both together.
 */
#include "engine/media/Files.h"

#include "engine/core/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

namespace {

// writeText's temporary files: the target's name, a dot, six characters mkostemps fills in, and
// this suffix.
constexpr std::string_view temporarySuffix = ".tmp";
// mkostemps needs six X characters directly before the suffix, so this count cannot be changed
// freely.
constexpr std::size_t uniqueLength = 6;

// When this process started (near enough: when the program's statics were made).
const fs::file_time_type processStarted = fs::file_time_type::clock::now();

} // namespace

// At the root, and when the working directory cannot be read, the result is "/".
std::string Files::cwd() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// Only the last dot counts: "a.tar.GZ" gives ".gz", and a name such as ".profile" has no
// extension.
std::string Files::extension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

bool Files::readText(const std::string& path, std::string& out) {
    std::error_code ec;
    // Checked before opening, because opening a pipe could block until a writer appears.
    if (path.empty() || !fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested: copying an empty file sets the fail bit on the output
    // stream, yet it is a successful read of "".
    if (in.bad()) return false;
    out = text.str();
    return true;
}

namespace {

// write may take only part of the data, so the loop goes on from the bytes already accepted; an
// interrupted call is repeated. Empty text succeeds without a write.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool Files::writeText(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    // Only a regular file (or a link to one) is replaced, or a new name written: a device, pipe or
    // folder at the path is left as it is.
    struct stat target {};
    // stat follows links, so a link to a regular file passes; the rename below then puts the new
    // file in the link's own place.
    const bool replacing = ::stat(path.c_str(), &target) == 0;
    if (replacing && !S_ISREG(target.st_mode)) {
        ZQ_TRACE("not writing " + path + ": it is not a regular file");
        return false;
    }
    // The temporary file is always a new one of our own beside the target, never whatever an
    // existing name points at.
    std::string temporary = path + "." + std::string(uniqueLength, 'X') + std::string(temporarySuffix);
    // Fills the X characters in place, so temporary afterwards holds the real name. The file is
    // created with mode 0600, hence the fchmod below: the permissions of the file being replaced,
    // or 0644 for a new one.
    const int fd = ::mkostemps(temporary.data(), static_cast<int>(temporarySuffix.size()), O_CLOEXEC);
    if (fd < 0) {
        ZQ_TRACE("cannot write " + path + ".tmp: " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, replacing ? (target.st_mode & 07777) : 0644);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ZQ_TRACE("cannot write " + temporary + ": " + std::strerror(written ? errno : error));
        ::unlink(temporary.c_str());
        return false;
    }
    // Both names lie in one folder, so readers find either the old file or the new one, never a
    // mixture.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ZQ_TRACE("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string folder = fs::path(path).parent_path().string();
    // The new contents are already in place here, so failing to open or sync the folder does not
    // change the result.
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::isTemporaryName(const std::string& name, const std::string& of) {
    // The tail is 1 + 6 + 4 = 11 characters. "save.aB3x9Z.tmp" has 15, so the dot is expected at
    // index 4 and the part before it is "save"; a name of just 11 has no file part and is refused.
    const std::size_t tail = 1 + uniqueLength + temporarySuffix.size();
    if (name.size() <= tail || !name.ends_with(temporarySuffix)) return false;
    const std::size_t dot = name.size() - tail;
    if (name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < dot + 1 + uniqueLength; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return of.empty() || (dot == of.size() && name.compare(0, dot, of) == 0);
}

int Files::removeLeftoverTemporaries(const std::string& folder, const std::string& of) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name, of)) continue;
        // Separate from ec, so trouble with one entry skips that entry and does not end the loop.
        std::error_code entryError;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (!fs::is_regular_file(it->symlink_status(entryError)) || entryError) continue;
        const fs::file_time_type written = fs::last_write_time(it->path(), entryError);
        // A file written since the start may belong to a writeText still running in this process,
        // so it stays.
        if (entryError || written >= processStarted) continue;
        if (fs::remove(it->path(), entryError)) {
            ZQ_TRACE("removed " + it->path().string() + ", left over from a write that did not finish");
            ++removed;
        }
    }
    return removed;
}

// An existing file at the new name is replaced; a move to another file system fails, as rename
// does not copy.
bool Files::rename(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder's presence decides, since create_directories also returns false when there was
    // nothing to create.
    return fs::is_directory(path, ec);
}

std::vector<std::string> Files::readDirectory(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing that fails partway ends the loop and returns the names read so far.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

} // namespace engine
