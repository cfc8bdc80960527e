/*
 * Puts real files on disk for the media tests. A temporary folder is made by its constructor and
 * deleted by its destructor, and the working-folder guard owns one, so leaving scope first
 * restores the previous directory and then deletes the folder. The free functions write and read
 * whole files in binary mode, or encode a generated sine.
 */
#include "TestFiles.h"

#include "audio/AudioBuffer.h"
#include "audio/OggWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_media {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zq-media-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

ScopedWorkingFolder::ScopedWorkingFolder() : previous_(std::filesystem::current_path().string()) {
    std::filesystem::current_path(folder_.path());
}

ScopedWorkingFolder::~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }

void writeFile(const std::string& path, const std::string& text) {
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeTone(const std::string& path, int rate, int channels, double seconds, double hz) {
    // Rounded to whole frames: 0.5 s at 44100 gives 22050.
    assetgen::AudioBuffer tone(channels, rate, static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < tone.frames(); ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
        tone.add(i, v, v);
    }
    assetgen::OggWriter::write(tone, path, 0.4f);
}

} // namespace testing_media
