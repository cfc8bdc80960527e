#include "engine/core/DisplayText.h"

#include "engine/core/Trace.h"

#include <algorithm>

namespace engine {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the part of text that is shown: whole lines within the bounds, a longer line cut
// after its last shown character, nothing after the last shown line.
template <class Visit>
void walkShown(std::string_view text, Visit&& visitLine) {
    std::size_t lines = 0;
    std::size_t at = 0;
    while (lines < DisplayText::maxLines) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        // The shown part of this line: its first maxLineLength code points.
        std::size_t shown = at;
        for (std::size_t characters = 0; shown < end; ++shown) {
            if (continuationByte(text[shown])) continue;
            if (characters++ == DisplayText::maxLineLength) break;
        }
        visitLine(at, shown, end);
        ++lines;
        if (end == text.size()) return;
        at = end + 1;
    }
}

} // namespace

bool DisplayText::fits(std::string_view text) {
    if (text.size() <= maxLineLength && static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) < maxLines)
        return true;
    bool fits = true;
    std::size_t last = 0;
    walkShown(text, [&](std::size_t, std::size_t shown, std::size_t end) {
        fits = fits && shown == end;
        last = end;
    });
    return fits && last == text.size();
}

std::string DisplayText::cut(std::string_view text, std::string_view what) {
    if (fits(text)) return std::string(text);
    std::string shown;
    walkShown(text, [&](std::size_t from, std::size_t to, std::size_t) {
        if (from > 0) shown += '\n';
        shown.append(text.substr(from, to - from));
    });
    ZQ_TRACE(std::string(what) + " is " + std::to_string(text.size()) + " bytes long; " +
             std::to_string(maxLineLength) + " characters a line and " + std::to_string(maxLines) +
             " lines of it are shown");
    return shown;
}

} // namespace engine
