#pragma once
// Texts that come from outside files (a replay's song name or file name, the lines of a list,
// an intro line, a dialogue line) are shown cut to a bound, so that a file cannot make a row of a
// million letters or a text image of gigabytes: at most maxLineLength characters (UTF-8 code
// points, never split) on each line and at most maxLines lines. Only what is shown is cut: the
// text itself, used as a key or a file or chart name, stays as it was read.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class DisplayText {
public:
    static constexpr std::size_t maxLineLength = 256;
    static constexpr std::size_t maxLines = 16;

    // The text as it may be shown. A text that had to be cut is traced once here, naming it by
    // `what` (for example "the song name of replay-x.tolvanReplay").
    static std::string cut(std::string_view text, std::string_view what);
    // True when the text is shown as it is.
    static bool fits(std::string_view text);
};

} // namespace engine
