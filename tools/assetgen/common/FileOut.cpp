#include "common/FileOut.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace assetgen {

void FileOut::makeParents(const std::string& path) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
}

bool FileOut::write(const std::string& path, std::string_view bytes) {
    makeParents(path);
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", temp.c_str());
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: short write to %s\n", temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot rename %s: %s\n", temp.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileOut::copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", from.c_str());
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return write(to, bytes);
}

} // namespace assetgen
