/*
 * Splits a raw dialogue line at its first two colons and trims only the text, not the speaker.
 */
#include "characters/DialogueLine.h"

namespace {

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

} // namespace

DialogueLine DialogueLine::parse(const std::string& line) {
    DialogueLine out;
    std::size_t cutAt = 2;
    const auto firstColon = line.find(':');
    if (firstColon != std::string::npos) {
        const auto secondColon = line.find(':', firstColon + 1);
        const auto end = secondColon == std::string::npos ? line.size() : secondColon;
        out.speaker = line.substr(firstColon + 1, end - firstColon - 1);
        // The 2 counts both colons: ":dad:Hi" cuts at 3 + 2 = 5, leaving "Hi". For ":dad" the cut
        // lies past the end, so the text is empty.
        cutAt = out.speaker->size() + 2;
    }
    out.text = cutAt < line.size() ? trimmed(line.substr(cutAt)) : std::string();
    return out;
}
