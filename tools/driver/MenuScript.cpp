#include "MenuScript.h"

#include "engine/core/Trace.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// A whole word read as a finite number.
bool readNumber(const std::string& word, double& out)
{
    try {
        std::size_t used = 0;
        out = std::stod(word, &used);
        return used == word.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::vector<MenuRunner::InputEvent> MenuScript::parse(const std::string& text)
{
    std::vector<MenuRunner::InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        std::string direction, name, extra;
        words >> direction >> name;
        double time = NAN;
        try {
            std::size_t used = 0;
            time = std::stod(first, &used);
            if (used != first.size())
                time = NAN;
        } catch (const std::exception&) {
        }
        std::optional<MenuRunner::InputEvent> event;
        if (std::isfinite(time) && direction == "move") {
            double x = NAN, y = NAN;
            if (readNumber(name, x) && (words >> extra) && readNumber(extra, y) && !(words >> extra))
                event = MenuRunner::pointerMove(time, x, y);
        } else if (std::isfinite(time) && (direction == "down" || direction == "up") && !(words >> extra)) {
            event = MenuRunner::eventFor(name, time, direction == "down");
        }
        if (!event) {
            ZQ_TRACE("key script line " + std::to_string(number) + " skipped: \"" + line +
                     "\" (expected: <time ms> down|up <key name, pad:button or mouse>, or <time ms> move <x> <y>)");
            continue;
        }
        events.push_back(*event);
    }
    return events;
}

std::vector<MenuRunner::InputEvent> MenuScript::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ZQ_TRACE("key script \"" + path + "\" could not be read; no keys are pressed");
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}
