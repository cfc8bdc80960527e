#pragma once
// Runs the driver's title mode as a separate process: a key script written to a fresh temporary
// folder, the save kept under that folder (XDG_DATA_HOME), and the JSON summary of the last line.
#include "engine/media/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TitleRun {
    int exitCode = -1;
    std::string output;      // stdout and stderr
    engine::Dynamic summary; // the JSON of the last line; null when there is none

    std::string screen() const { return summary.get("screen").asString(); }
    // The screens that became current, joined with " > ".
    std::string road() const
    {
        std::string joined;
        const engine::Dynamic screens = summary.get("screens");
        for (std::size_t i = 0; i < screens.size(); ++i)
            joined += (i ? " > " : "") + screens.at(i).asString();
        return joined;
    }
};

// keys: the key script's text; arguments: further driver options.
inline TitleRun runFromTitle(const std::string& keys, const std::string& arguments = "")
{
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::temp_directory_path() / ("zq-title-" + std::string(test->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path script = folder / "keys.txt";
    std::ofstream(script) << keys;
    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zq-driver";
    const std::string command = "cd '" + std::string(ZQ_SOURCE_DIR) + "' && XDG_DATA_HOME='" + folder.string() +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + driver.string() +
                                "' --from-title --input '" + script.string() + "' " + arguments + " 2>&1";
    TitleRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            run.output += buffer.data();
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string last;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            last = line;
    const engine::Json::Result parsed = engine::Json::parse(last);
    if (parsed.ok)
        run.summary = parsed.value;
    fs::remove_all(folder);
    return run;
}
