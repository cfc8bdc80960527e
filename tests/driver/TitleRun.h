#pragma once
// Runs the driver's title mode as a separate process: a key script written to a fresh temporary
// folder, the save kept under that folder (XDG_DATA_HOME), and the JSON summary of the last line
// with the save the run left.
#include "support/GameFolder.h"

#include "engine/media/Json.h"

#include <string>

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
    const testgame::GameFolder folder;
    folder.write("keys.txt", keys);
    const testgame::DriverRun driven = testgame::runDriver(
        folder, "--from-title --input '" + (folder.root() / "keys.txt").string() + "' " + arguments);
    TitleRun run;
    run.exitCode = driven.exitCode;
    run.output = driven.output;
    run.summary = driven.summary;
    run.saved = folder.save();
    return run;
}
