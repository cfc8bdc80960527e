/*
 * Checks the regular expression wrapper, from option letters and UTF-8 text to groups, replacing
 * and splitting, and then which addresses the URL opener accepts. A Regex object keeps its last
 * match, so matched() is read after match(). Patterns that do not compile and text that is not
 * UTF-8 give false, with no exception to catch.
 */
#include "engine/media/Regex.h"

#include "engine/media/UrlOpener.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RegexTest, OptionLettersAndUnicode) {
    const struct {
        const char* pattern;
        const char* options;
        const char* text;
        bool matches;
        const char* whole;
    } cases[] = {
        {"^https?://", "", "https://example.org", true, "https://"},
        {"^https?://", "", "HTTP://example.org", false, ""},
        {"^https?://", "i", "HTTP://example.org", true, "HTTP://"},
        {"^b$", "", "a\nb", false, ""},
        {"^b$", "m", "a\nb", true, "b"},
        {"a.b", "", "a\nb", false, ""},
        {"a.b", "s", "a\nb", true, "a\nb"},
        {"<.+>", "", "<a><b>", true, "<a><b>"},
        {"<.+>", "g", "<a><b>", true, "<a>"},
        {"^\\w+$", "", "\xc3\xa9t\xc3\xa9", true, "\xc3\xa9t\xc3\xa9"},
        {"^.$", "", "\xc3\xa9", true, "\xc3\xa9"},
    };
    for (const auto& c : cases) {
        Regex re(c.pattern, c.options);
        ASSERT_TRUE(re.valid()) << c.pattern;
        EXPECT_EQ(re.match(c.text), c.matches) << c.pattern << " /" << c.options;
        // The expected text of a row counts only when the row should match.
        if (c.matches) {
            EXPECT_EQ(re.matched(0), c.whole) << c.pattern;
        }
    }
}

TEST(RegexTest, GroupsReplaceSplitAndBadPatterns) {
    Regex url("^(https?)://([^/]+)(/.*)?$");
    ASSERT_TRUE(url.match("https://host.example/a/b"));
    EXPECT_EQ(url.matched(1), "https");
    EXPECT_EQ(url.matched(2), "host.example");
    EXPECT_EQ(url.matched(3), "/a/b");
    // The pattern has three groups; asking for a ninth gives empty text.
    EXPECT_EQ(url.matched(9), "");
    // Replacement goes through the whole text, not just the first match, and $1 stands for the
    // digits found each time.
    EXPECT_EQ(Regex("(\\d+)").replace("a1b22c", "<$1>"), "a<1>b<22>c");
    EXPECT_EQ(Regex(",\\s*").split("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
    Regex broken("(unclosed");
    EXPECT_FALSE(broken.valid());
    // The text equals the pattern letter for letter, yet a pattern that did not compile matches
    // nothing.
    EXPECT_FALSE(broken.match("(unclosed"));
    EXPECT_FALSE(Regex("a").match("\xff\xfe"));
}

TEST(UrlOpenerTest, OnlyWebAddressesAreOpenedAndHeadlessRunsRecord) {
    UrlOpener::setRecording(true);
    // The record is shared by the process, so it is emptied before the exact comparison below and
    // again at the end.
    UrlOpener::clearRecorded();
    EXPECT_TRUE(UrlOpener::open("https://example.org/donate"));
    for (const char* refused : {"--help", "file:///etc/passwd", "javascript:alert(1)", "https://a b", ""})
        EXPECT_FALSE(UrlOpener::open(refused)) << refused;
    // Refused addresses leave no entry, so the one accepted address stands alone.
    EXPECT_EQ(UrlOpener::recorded(), (std::vector<std::string>{"https://example.org/donate"}));
    UrlOpener::clearRecorded();
}

} // namespace
