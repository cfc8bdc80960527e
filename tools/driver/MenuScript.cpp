/*
 * Turns the text of a key script into MenuRunner's input events, in file order. The second word of
 * a line picks its form, and a form that cannot be read leaves the event empty, so one check at
 * the end traces and skips every bad line.
 */
#include "MenuScript.h"

#include "ScriptLines.h"

#include "engine/core/Trace.h"

#include <cmath>
#include <optional>

std::vector<MenuRunner::InputEvent> MenuScript::parse(const std::string& text) {
    std::vector<MenuRunner::InputEvent> events;
    ScriptLines::forEach(
        text, [&](int number, const std::string& line, const std::string& first, std::istringstream& words) {
            std::string direction, name, extra;
            words >> direction >> name;
            double time = NAN;
            const bool timed = ScriptLines::readNumber(first, time);
            std::optional<MenuRunner::InputEvent> event;
            if (timed && direction == "type") {
                // The rest of the line after one blank, spaces and all.
                const std::size_t at = line.find("type") + 5;
                // In "13000 type abc" the word starts at 6, so at is 11 and the text is "abc". A
                // line ending at "type" puts at one past its size, where substr would throw.
                if (at < line.size()) event = MenuRunner::typing(time, line.substr(at));
            } else if (timed && direction == "move") {
                double x = NAN, y = NAN;
                // Here name holds x; extra is read once for y and again to refuse a further word.
                if (ScriptLines::readNumber(name, x) && (words >> extra) && ScriptLines::readNumber(extra, y) &&
                    !(words >> extra))
                    event = MenuRunner::pointerMove(time, x, y);
            } else if (timed && (direction == "down" || direction == "up") && !(words >> extra)) {
                event = MenuRunner::eventFor(name, time, direction == "down");
            }
            if (!event) {
                ZQ_TRACE("key script line " + std::to_string(number) + " skipped: \"" + line +
                         "\" (expected: <time ms> down|up <key name, pad:button or mouse>, <time ms> move <x> <y>, or "
                         "<time ms> type <text>)");
                return;
            }
            events.push_back(*event);
        });
    return events;
}

std::vector<MenuRunner::InputEvent> MenuScript::load(const std::string& path) {
    return parse(ScriptLines::load(path, "key script"));
}
