#pragma once
// A scripted player for headless runs: lane keys going down and up at song times, read from a
// text file with one event a line:
//
//   # time (ms)  down|up  lane (0-3 or left, down, up, right)
//   1200 down left
//   1350 up 0
//
// Blank lines and lines starting with '#' are skipped; a line that cannot be read is traced
// with its number and skipped, so one typo does not lose the rest of the script.
#include "play/SongRunner.h"

#include <string>
#include <vector>

class InputScript {
public:
    // The events of a script text, in file order.
    static std::vector<SongRunner::KeyEvent> parse(const std::string& text);
    // The events of a script file; empty (with a trace) when it cannot be read.
    static std::vector<SongRunner::KeyEvent> load(const std::string& path);
};
