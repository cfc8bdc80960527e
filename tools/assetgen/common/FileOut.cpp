/*
 * Every write runs makeParents, then fills a sibling .tmp file, then calls commit, and copy feeds
 * the same path after reading its source whole into memory. An error at any step throws before the
 * rename succeeds.
 */
#include "common/FileOut.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace assetgen {

void FileOut::makeParents(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A bare file name has an empty parent, so nothing is created and error stays clear.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) throw std::runtime_error("cannot make the folders of " + path + ": " + error.message());
}

void FileOut::commit(const std::string& temporary, const std::string& path) {
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot rename " + temporary + " to " + path + ": " + error.message());
}

void FileOut::write(const std::string& path, std::string_view bytes) {
    makeParents(path);
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + temporary);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so the file is closed even after a short write; it also flushes buffered
    // bytes, so its own failure counts.
    if (std::fclose(file) != 0 || !ok) throw std::runtime_error("cannot write " + temporary);
    commit(temporary, path);
}

void FileOut::copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    write(to, bytes);
}

} // namespace assetgen
