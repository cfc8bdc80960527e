/*
 * Turns a song and an offset into a marker path and moves the marker from one offset to another,
 * checking the song name, the source and the target in that order before it changes anything.
 */
#include "menus/OffsetMarker.h"

#include "play/HelperFunctions.h"

#include "engine/core/NumberText.h"
#include "engine/core/Trace.h"

#include <filesystem>
#include <system_error>

namespace {

// A song name that names exactly one folder inside the data folder.
bool plainFolderName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
        name.find("..") == std::string::npos && name.find('\0') == std::string::npos && name != ".";
}

} // namespace

std::string OffsetMarker::path(const std::string& song, double offset) {
    return dataFolder + HelperFunctions::toLowerCase(song) + "/" + engine::numberToText(offset) + ".offset";
}

bool OffsetMarker::rename(const std::string& song, double from, double to) {
    namespace fs = std::filesystem;
    // The lower-cased name is checked because path() builds the folder from that same form.
    if (!plainFolderName(HelperFunctions::toLowerCase(song))) {
        ZQ_TRACE("offset marker: the song name is not a plain folder name; nothing renamed");
        return false;
    }
    const fs::path source = path(song, from);
    const fs::path target = path(song, to);
    std::error_code error;
    // symlink_status() does not follow links, so a symbolic link is refused just like a folder or
    // a missing file.
    if (!fs::is_regular_file(fs::symlink_status(source, error))) {
        ZQ_TRACE("offset marker: no marker file " + source.string() + "; nothing renamed");
        return false;
    }
    // fs::rename() can replace an existing file, so a taken name has to be ruled out first.
    if (fs::exists(fs::symlink_status(target, error))) {
        ZQ_TRACE("offset marker: " + target.string() + " is already there; nothing renamed");
        return false;
    }
    // This overload reports failure through the error code instead of throwing.
    fs::rename(source, target, error);
    if (error) {
        ZQ_TRACE("offset marker: could not rename " + source.string() + ": " + error.message());
        return false;
    }
    return true;
}
