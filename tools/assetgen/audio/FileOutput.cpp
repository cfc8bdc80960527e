/*
 * Saves bytes in three steps: create the parent folders, fill a temporary file beside the target,
 * then rename it over the target only after it has closed without error.
 */
#include "audio/FileOutput.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace assetgen {

void FileOutput::makeParent(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

void FileOutput::commit(const std::string& temporary, const std::string& path) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot rename " + temporary + " to " + path + ": " + error.message());
}

void FileOutput::write(const std::string& path, const std::string& bytes) {
    makeParent(path);
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + temporary);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the test so the handle is released even after a short write; it also
    // flushes buffered bytes, so its own failure counts as a failed write.
    if (std::fclose(file) != 0 || !ok) throw std::runtime_error("cannot write " + temporary);
    commit(temporary, path);
}

} // namespace assetgen
