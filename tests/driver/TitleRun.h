#pragma once
// Runs the driver's title mode as a separate process: a key script written to a fresh temporary
// folder, the save kept under that folder (XDG_DATA_HOME), and the JSON summary of the last line
// with the save the run left.
#include "engine/media/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

struct TitleRun {
    int exitCode = -1;
    std::string output;      // stdout and stderr
    engine::Dynamic summary; // the JSON of the last line; null when there is none
    engine::Dynamic saved;   // the save object the run left; null when it wrote none

    std::string screen() const { return summary.get("screen").asString(); }
    // The screens that became current, joined with " > ".
    std::string road() const {
        std::string joined;
        const engine::Dynamic screens = summary.get("screens");
        for (std::size_t i = 0; i < screens.size(); ++i) joined += (i ? " > " : "") + screens.at(i).asString();
        return joined;
    }
};

// keys: the key script's text; arguments: further driver options. The run plays in a game folder
// of its own: the generated tree seen through links, with its own replay and mod folders and its
// save under the same temporary folder, so that nothing is written into the source tree.
inline TitleRun runFromTitle(const std::string& keys, const std::string& arguments = "") {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
        if (c == '/') c = '-';
    const fs::path folder = fs::temp_directory_path() / ("zq-title-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path game = folder / "game";
    const fs::path source = ZQ_SOURCE_DIR;
    fs::create_directories(game / "assets" / "replays");
    for (const auto& entry : fs::directory_iterator(source / "assets"))
        if (entry.path().filename() != "replays")
            fs::create_directory_symlink(entry.path(), game / "assets" / entry.path().filename());
    fs::create_directory_symlink(source / "manifest", game / "manifest");
    fs::copy(source / "mods", game / "mods", fs::copy_options::recursive);
    const fs::path script = folder / "keys.txt";
    std::ofstream(script) << keys;
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zq-driver";
    const std::string command = "cd '" + game.string() + "' && XDG_DATA_HOME='" + folder.string() +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + driver.string() + "' --from-title --input '" +
        script.string() + "' " + arguments + " 2>&1";
    TitleRun run;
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
    std::ifstream saveFile(folder / "tamberlow" / "zemtor.json");
    std::stringstream saveText;
    saveText << saveFile.rdbuf();
    const engine::Json::Result save = engine::Json::parse(saveText.str());
    if (save.ok) run.saved = save.value;
    fs::remove_all(folder);
    return run;
}
