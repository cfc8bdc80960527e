// Outside texts are shown cut to a bound: at most 256 characters a line (UTF-8 characters kept
// whole) and 16 lines, with one trace line naming the text; a text within the bound is shown
// as it is and traced nothing.
#include "engine/core/DisplayText.h"

#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DisplayText;

// The count is of pieces, not bytes: 300 two-byte pieces make 600 bytes, of which 512 are expected
// to remain.
std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The break goes between lines and not after the last, so 16 lines hold 15 breaks.
std::string lines(std::size_t count, const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += (i ? "\n" : "") + line;
    return out;
}

TEST(DisplayText, ShowsAtMostTheBoundOfEachLineAndOfLines) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const std::string full(256, 'a');
    // The expected text also decides the rest of the check: where it equals the input, no trace is
    // allowed. The last case counts empty lines: 100,000 breaks separate 100,001 lines, and the 16
    // that are kept need 15 breaks.
    const Case cases[] = {
        {"short", "Dad Battle", "Dad Battle"},
        {"empty", "", ""},
        {"a line at the bound", full, full},
        {"one character over", full + "b", full},
        {"a line of 1 MB", std::string(1 << 20, 'c'), std::string(256, 'c')},
        {"two-byte characters", repeat("\xC3\xA9", 300), repeat("\xC3\xA9", 256)},
        {"four-byte characters", repeat("\xF0\x9F\x8E\xB5", 257), repeat("\xF0\x9F\x8E\xB5", 256)},
        {"a long line among short ones", "Song:\n" + std::string(300, 'd') + "\nEnd",
         "Song:\n" + std::string(256, 'd') + "\nEnd"},
        {"16 lines", lines(16, "x"), lines(16, "x")},
        {"17 lines", lines(17, "x"), lines(16, "x")},
        {"100,000 empty lines", std::string(100000, '\n'), std::string(15, '\n')},
    };
    std::vector<std::string> traces;
    engine::setTraceHook([&traces](const std::string& line) { traces.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the count of one below belongs to that text alone.
        traces.clear();
        EXPECT_EQ(DisplayText::cut(c.text, "the test text"), c.shown);
        EXPECT_EQ(DisplayText::fits(c.text), c.shown == c.text);
        if (c.shown == c.text) {
            EXPECT_TRUE(traces.empty());
        } else {
            ASSERT_EQ(traces.size(), 1u);
            // The length traced is that of the whole input in bytes, not in characters: 257
            // four-byte characters are reported as 1028.
            EXPECT_NE(traces[0].find("the test text is " + std::to_string(c.text.size()) + " bytes long"),
                      std::string::npos)
                << traces[0];
        }
    }
    engine::setTraceHook({});
}

} // namespace
