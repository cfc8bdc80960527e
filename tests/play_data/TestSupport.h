#pragma once
// Test helpers: a scratch working directory with files written into it, and trace capture.
#include "engine/core/Trace.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes a fresh folder, makes it the working directory, and goes back and removes it after.
class ScratchFolder {
public:
    ScratchFolder()
    {
        static int count = 0;
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path()
                  / ("play_data_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Writes a file under the scratch folder, making its folders.
    void write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string read(const std::string& relative) const
    {
        std::ifstream in(folder_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> list(const std::string& relative) const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / relative, ec))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// Collects the trace messages emitted while it lives.
class TraceCapture {
public:
    TraceCapture()
    {
        engine::setTraceHook([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { engine::setTraceHook({}); }

    // True when some captured line contains the text.
    bool contains(const std::string& text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;
};
