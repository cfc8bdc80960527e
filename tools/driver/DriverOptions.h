#pragma once
// The driver's command line: which chart to play, who plays it, how frames are stepped, which
// screenshots to take and which save keys to change for the run. parse() reads the arguments and reports the first wrong one.
#include "engine/core/Value.h"
#include "engine/media/Dynamic.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DriverOptions {
    // A screenshot to write once the song clock reaches a time.
    struct Shot {
        double songTime = 0;
        std::string path;
    };
    enum class Player { None, Bot, Replay, Script };

    std::string song;        // song name as the charts know it ("Dad Battle")
    int difficulty = 1;      // 0 easy, 1 normal, 2 hard
    std::optional<int> week; // the song's week (its asset level); from the free-play list when unset
    bool story = false;      // play it as a one-song story week
    Player player = Player::None;
    std::string playerFile; // the replay or input script
    double frameRate = 120;
    long long maxFrames = 120LL * 60 * 30;
    std::vector<Shot> shots;
    std::optional<bool> distractions;
    std::string character = "bf"; // the selected player character, as the character select leaves it
    unsigned long long seed = 0;  // the shared random generator's seed
    // Start the game as the binary does, at its title, instead of at a song: --input is then a
    // key script and screenshot times count from the start.
    bool fromTitle = false;
    std::optional<double> until; // title mode: where the run ends, in ms since the start
    // Title mode: the run ends once this screen is current after the key script's last key.
    std::optional<std::string> endOn;
    // Save keys set for the run only (--option KEY=VALUE), in command-line order; never stored.
    std::vector<std::pair<std::string, engine::Dynamic>> saveOverrides;
    // Song-screen fields written by name before the first screen's set-up (--set NAME=VALUE),
    // in command-line order. The driver's own switch: the game reads no command line.
    std::vector<std::pair<std::string, engine::Value>> screenFields;

    // Lays the run's settings (bot play, distractions, the --option keys) over the bound save for
    // this run only (no flush stores them), then lets what the game derives from the save (hit
    // windows, key bindings) follow them.
    void layOverSave() const;

    // Reads argv; on a wrong argument returns nothing and sets error.
    static std::optional<DriverOptions> parse(int argc, char** argv, std::string& error);
    // The usage text.
    static const char* usage();
};
