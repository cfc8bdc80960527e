#pragma once
// Test helpers: a scratch working directory with files written into it, and trace capture.
#include "frame/Conductor.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Makes a fresh folder, makes it the working directory, and goes back and removes it after.
class ScratchFolder {
public:
    ScratchFolder() {
        static int count = 0;
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
            ("play_data_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Writes a file under the scratch folder, making its folders.
    void write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Writes a plain white PNG image of the given size.
    void writePng(const std::string& relative, int width, int height) const {
        const std::filesystem::path file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(folder_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<std::string> list(const std::string& relative) const {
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
    TraceCapture() {
        engine::setTraceHook([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { engine::setTraceHook({}); }

    // True when some captured line contains the text.
    bool contains(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

// Puts the song context, the song clock's window and the save keys back to a fresh start, and
// again when the test ends.
class FreshSong {
public:
    FreshSong() { reset(); }
    ~FreshSong() { reset(); }

    static void setOption(const std::string& key, engine::Dynamic value) {
        engine::G::save().data.set(key, std::move(value));
    }

private:
    static void reset() {
        engine::G::save().data = engine::Dynamic::object();
        Conductor::setSafeFrames(10);
        Conductor::songPosition = 0;
        Conductor::changeBPM(100);
        SongContext::current.reset();
    }
};
