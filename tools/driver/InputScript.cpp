/*
 * Turns the text of an input script into key events, kept in file order and not sorted by time.
 * ScriptLines hands parse each line with its first word, the time; readKey settles the key, and an
 * event is stored only when its whole line could be read.
 */
#include "InputScript.h"

#include "ScriptLines.h"

#include "engine/core/Trace.h"
#include "engine/media/Key.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 4> laneNames{"left", "down", "up", "right"};

// A lane from its number or its name, or else any key by its name; false when it is neither.
bool readKey(const std::string& word, SongRunner::KeyEvent& event) {
    // Lane names are tried before key names, so "left" gives lane 0 and is not looked up as a key.
    for (std::size_t i = 0; i < laneNames.size(); ++i)
        if (word == laneNames[i]) {
            event.lane = static_cast<int>(i);
            return true;
        }
    // Just a single digit from 0 to 3 is a lane: "2" gives 2, while "4" or "02" goes on to the key
    // names.
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '3') {
        event.lane = word[0] - '0';
        return true;
    }
    const int code = engine::Key::fromString(word);
    if (code < 0) return false;
    event.key = code;
    return true;
}

} // namespace

std::vector<SongRunner::KeyEvent> InputScript::parse(const std::string& text) {
    std::vector<SongRunner::KeyEvent> events;
    ScriptLines::forEach(
        text, [&](int number, const std::string& line, const std::string& first, std::istringstream& words) {
            std::string direction, keyWord, extra;
            words >> direction >> keyWord;
            SongRunner::KeyEvent event;
            event.sinceScreenOpened = first[0] == '+';
            const std::string timeText = event.sinceScreenOpened ? first.substr(1) : first;
            double time = NAN;
            // A plain time may be below zero, but "+-5" leaves "-5" after the plus and is refused.
            const bool timed = ScriptLines::readNumber(timeText, time) && !(event.sinceScreenOpened && time < 0);
            // The read of extra must come last: it succeeds only if a word follows the key, so
            // "1200 down left now" is skipped whole.
            if (!timed || (direction != "down" && direction != "up") || !readKey(keyWord, event) || (words >> extra)) {
                ZQ_TRACE("input script line " + std::to_string(number) + " skipped: \"" + line +
                         "\" (expected: <time ms, or +ms since the screen opened> down|up <lane 0-3 or left, down, "
                         "up, right, or a key name such as enter>)");
                return;
            }
            event.songTime = time;
            event.down = direction == "down";
            events.push_back(event);
        });
    return events;
}

std::vector<SongRunner::KeyEvent> InputScript::load(const std::string& path) {
    return parse(ScriptLines::load(path, "input script"));
}
