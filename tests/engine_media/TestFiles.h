#pragma once
// Helpers for the media tests: a temporary folder removed afterwards, and Ogg Vorbis sine tones
// written with the encoder so the mixer tests have real files to decode.
#include <string>

namespace testing_media {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Makes a temporary folder the working directory while it lives (asset ids are relative).
class ScopedWorkingFolder {
public:
    ScopedWorkingFolder();
    ~ScopedWorkingFolder();
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    std::string previous_;
};

// Writes a sine tone of `seconds` at `rate` with `channels` channels.
void writeTone(const std::string& path, int rate, int channels, double seconds, double hz = 440);
// Writes text to a file, creating its folder.
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

} // namespace testing_media
