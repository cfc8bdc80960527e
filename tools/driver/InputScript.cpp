#include "InputScript.h"

#include "engine/core/Trace.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

constexpr std::array<const char*, 4> laneNames{"left", "down", "up", "right"};

// A lane from its number or its name; -1 when it is neither.
int readLane(const std::string& word)
{
    for (std::size_t i = 0; i < laneNames.size(); ++i)
        if (word == laneNames[i]) return static_cast<int>(i);
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '3') return word[0] - '0';
    return -1;
}

} // namespace

std::vector<SongRunner::KeyEvent> InputScript::parse(const std::string& text)
{
    std::vector<SongRunner::KeyEvent> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        std::string direction, laneWord, extra;
        words >> direction >> laneWord;
        double time = NAN;
        try {
            std::size_t used = 0;
            time = std::stod(first, &used);
            if (used != first.size()) time = NAN;
        } catch (const std::exception&) {
        }
        const int lane = readLane(laneWord);
        if (!std::isfinite(time) || (direction != "down" && direction != "up") || lane < 0 || (words >> extra)) {
            ZQ_TRACE("input script line " + std::to_string(number) + " skipped: \"" + line +
                     "\" (expected: <time ms> down|up <lane 0-3 or left, down, up, right>)");
            continue;
        }
        events.push_back({time, lane, direction == "down"});
    }
    return events;
}

std::vector<SongRunner::KeyEvent> InputScript::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ZQ_TRACE("input script \"" + path + "\" could not be read; no keys are pressed");
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}
