#pragma once
// A scripted player for headless runs: keys going down and up at given times, read from a text
// file with one event a line:
//
//   # time (ms)  down|up  key (a lane: 0-3 or left, down, up, right; or a key name: enter, escape, ...)
//   +1500 down enter
//   +1550 up enter
//   -500 down left
//   1200 down left
//   1350 up 0
//
// A plain time is a song time (negative times fall in the count-down); a time written with a
// leading "+" counts milliseconds of game time since the song screen opened, which also runs
// through a story intro, before the song clock moves. Key names are the keyboard's ("enter",
// "escape", "space", "seven", "r", ...). Blank lines and lines starting with '#' are skipped; a
// line that cannot be read is traced with its number and skipped, so one typo does not lose the
// rest of the script.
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
