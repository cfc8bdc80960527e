/*
 * Turns text into trimmed lines by narrowing one view from front to back, and checks numbers
 * against their range so that a bad one gives an empty result.
 */
#include "frame/CoolUtil.h"

#include "play/SongContext.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"

#include <string_view>

namespace {

// White space is the space and the control characters 9 to 13.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result points into the caller's characters, so they must outlive it.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::string> CoolUtil::difficultyString() {
    return difficultyString(SongContext::current.storyDifficulty);
}

std::optional<std::string> CoolUtil::difficultyString(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(difficultyArray.size())) return std::nullopt;
    return difficultyArray[static_cast<size_t>(difficulty)];
}

std::vector<std::string> CoolUtil::coolTextFile(const std::string& path) {
    if (!engine::Assets::exists(path, engine::AssetType::Text)) {
        ZQ_TRACE("no text file at \"" + path + "\", using no lines");
        return {};
    }
    return coolStringFile(engine::Assets::getText(path));
}

std::vector<std::string> CoolUtil::coolStringFile(const std::string& text) {
    std::vector<std::string> lines;
    // Trimming the whole text first drops blank lines at both ends, so a final newline adds no
    // entry: "a\r\n\r\nb\n" gives "a", "" and "b". An empty text still gives one empty line.
    std::string_view rest = trim(text);
    while (true) {
        const size_t end = rest.find('\n');
        // Without a newline, end is npos and substr takes all that is left, so the last line is
        // stored before the loop stops.
        lines.emplace_back(trim(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<int> CoolUtil::numberArray(int max, int min) {
    std::vector<int> numbers;
    for (int n = min; n < max; ++n) numbers.push_back(n);
    return numbers;
}
