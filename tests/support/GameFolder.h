#pragma once
// A game folder of a test's own, and the driver run as a separate process inside one.
//
// The folder sees the generated tree through links but has its own empty replay folder, a copy of
// the mod folder and a save store of its own ($XDG_DATA_HOME = <root>/data), so that whatever a
// run writes lands below a temporary folder and never in the source tree. The song programs run
// their tests inside one (OwnGameFolder.cpp).
#include "engine/media/Json.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testgame {

namespace fs = std::filesystem;

class GameFolder {
public:
    // leftOut: asset files or folders (relative to "assets") the folder does not have. name: part
    // of the folder's name, for a folder made outside a test or a second one in the same test; the
    // running test's suite and name when empty.
    explicit GameFolder(const std::vector<fs::path>& leftOut = {}, std::string name = {}) {
        if (name.empty()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            name = std::string(test->test_suite_name()) + "-" + test->name();
        }
        for (char& c : name)
            if (c == '/') c = '-';
        root_ = fs::temp_directory_path() / ("zq-game-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        const fs::path source = ZQ_SOURCE_DIR;
        std::vector<fs::path> missing = leftOut;
        missing.emplace_back("replays");
        // Without a generated tree the folder stays empty (the tests that need one skip).
        if (fs::is_directory(source / "assets")) linkTree(source / "assets", root_ / "assets", "", missing);
        fs::create_directories(replays());
        if (fs::is_directory(source / "manifest"))
            fs::create_directory_symlink(source / "manifest", root_ / "manifest");
        if (fs::is_directory(source / "mods")) fs::copy(source / "mods", root_ / "mods", fs::copy_options::recursive);
        fs::create_directories(dataHome());
    }
    ~GameFolder() {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const fs::path& root() const { return root_; }
    fs::path replays() const { return root_ / "assets" / "replays"; }
    fs::path dataHome() const { return root_ / "data"; }
    fs::path saveFile() const { return dataHome() / "tamberlow" / "zemtor.json"; }

    // Writes a file below the folder, making its parents.
    void write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    std::string read(const fs::path& relative) const {
        std::ifstream file(root_ / relative);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The save the runs left; null when there is none or it does not read.
    engine::Dynamic save() const {
        std::ifstream file(saveFile());
        std::stringstream text;
        text << file.rdbuf();
        const engine::Json::Result parsed = engine::Json::parse(text.str());
        return parsed.ok ? parsed.value : engine::Dynamic();
    }

private:
    // Links every entry of `from` into `to`, except the left-out paths (relative to the tree's top),
    // going down into the folders that hold one.
    static void linkTree(const fs::path& from, const fs::path& to, const fs::path& relative,
                         const std::vector<fs::path>& leftOut) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path path = relative / entry.path().filename();
            if (std::find(leftOut.begin(), leftOut.end(), path) != leftOut.end()) continue;
            const bool holdsOne = std::any_of(leftOut.begin(), leftOut.end(), [&](const fs::path& out) {
                return out.generic_string().starts_with(path.generic_string() + "/");
            });
            if (holdsOne)
                linkTree(entry.path(), to / entry.path().filename(), path, leftOut);
            else if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), to / entry.path().filename());
            else
                fs::create_symlink(entry.path(), to / entry.path().filename());
        }
    }

    fs::path root_;
};

// The driver is built beside the test programs: <build>/tools/zq-driver.
inline fs::path driverPath() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zq-driver";
}

struct DriverRun {
    int exitCode = -1;
    std::string output;      // stdout and stderr
    engine::Dynamic summary; // the JSON of the last line; null when there is none
};

// Runs the driver headless inside `folder` (its working folder and save store) with the given
// command-line arguments.
inline DriverRun runDriver(const GameFolder& folder, const std::string& arguments) {
    const std::string command = "cd '" + folder.root().string() + "' && XDG_DATA_HOME='" + folder.dataHome().string() +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + driverPath().string() + "' " + arguments + " 2>&1";
    DriverRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string last;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    const engine::Json::Result parsed = engine::Json::parse(last);
    if (parsed.ok) run.summary = parsed.value;
    return run;
}

} // namespace testgame
