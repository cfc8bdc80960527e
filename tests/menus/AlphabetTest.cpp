// Letter-sprite text over the generated "alphabet" atlas: which characters make sprites, where
// the instant and typed layouts put them, the typing timer, and the menu-entry glide.
#include "menus/Alphabet.h"

#include "frame/ManifestResources.h"
#include "menus/AlphaCharacter.h"

#include "engine/core/G.h"
#include "engine/core/Random.h"
#include "engine/core/TimerManager.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks Alphabet and AlphaCharacter against the generated atlas: a test builds a text or a single
// sprite, then compares sprite counts, positions and animations with values worked out by hand.
// Instant text is complete when its constructor returns, while typed text grows through the global
// timers, so those tests move time on with tick before they look. The timers and the trace hook
// are global state, which is why both are reset around a test. Expected positions build on
// measured sprite widths and heights, so they hold for whatever sizes the atlas gives.
class AlphabetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so without the assets the manifest is not read and the
        // test body does not run. TearDown still runs then and has to work without the rest of the
        // set-up.
        if (!engine::Files::exists("assets/images/alphabet.xml")) GTEST_SKIP() << "needs the generated asset tree";
        ManifestResources::init();
        engine::G::timers().clear();
        engine::G::random().setSeed(17);
        // The hook captures this fixture, so TearDown has to take it out before the fixture goes
        // away.
        engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        engine::G::timers().clear();
        engine::setTraceHook({});
    }

    // Runs the global timers for a number of seconds in small steps.
    static void tick(double seconds) {
        // The 1e-9 keeps rounding in the summed steps from adding one update too many: tick(0.04)
        // makes four updates of 0.01, not five.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) engine::G::timers().update(0.01);
    }
    // Gives the atlas name of the current animation's first frame, or an empty string when there
    // is no animation or no frame. The name can carry more than the prefix, so callers compare its
    // start with rfind(prefix, 0).
    static std::string prefixOf(const AlphaCharacter& c) {
        const engine::Animation* a = c.animation.curAnim();
        if (!a || a->frames.empty()) return "";
        return c.frames()->at(a->frames.front())->name;
    }
    static double right(const AlphaCharacter& c) { return c.x + c.width; }

    std::vector<std::string> traces;
};

TEST_F(AlphabetTest, InstantTextDrawsOnlyLettersWithOneGapOfFortyPerRun) {
    struct Case {
        std::string text;
        std::size_t sprites;
        double firstX;
    };
    // "Week 1" gives four sprites, W, e, e and k, since the space and the digit make none here. A
    // gap before the first letter already counts, so " ab" starts at 40, and three leading spaces
    // give the same 40.
    const std::vector<Case> cases = {
        {"Week 1", 4, 0}, {" ab", 2, 40}, {"-ab", 2, 40}, {"   ab", 2, 40}, {"?!.,", 0, 0}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        Alphabet text(0, 0, c.text, false);
        EXPECT_EQ(text.listOAlphabets.size(), c.sprites) << c.text;
        EXPECT_EQ(text.length(), c.sprites) << c.text;
        if (!text.listOAlphabets.empty()) {
            EXPECT_DOUBLE_EQ(text.listOAlphabets.front()->x, c.firstX) << c.text;
        }
    }
    // Several gap characters in a row still give one gap.
    Alphabet gaps(0, 0, "a -  b", true);
    ASSERT_EQ(gaps.listOAlphabets.size(), 2u);
    EXPECT_DOUBLE_EQ(gaps.listOAlphabets[1]->x, right(*gaps.listOAlphabets[0]) + 40);
}

TEST_F(AlphabetTest, BoldHelloWorldPutsTheWFortyPastTheO) {
    Alphabet text(0, 0, "Hello World", true);
    // Eleven characters give ten sprites because the space makes none, so the o is at index 4 and
    // the W follows at 5.
    ASSERT_EQ(text.listOAlphabets.size(), 10u);
    const auto& o = *text.listOAlphabets[4];
    const auto& w = *text.listOAlphabets[5];
    // Bold pictures go by the capital, so a lower-case o shows an "O bold" frame.
    EXPECT_EQ(prefixOf(o).rfind("O bold", 0), 0u);
    EXPECT_DOUBLE_EQ(w.x, right(o) + 40);
    // Letters touch without a gap otherwise.
    EXPECT_DOUBLE_EQ(text.listOAlphabets[1]->x, right(*text.listOAlphabets[0]));
    EXPECT_TRUE(text.lastSprite == text.listOAlphabets.back());
}

TEST_F(AlphabetTest, InstantTextAwayFromTheOriginDriftsByTheGroupX) {
    Alphabet text(100, 0, "abc", true);
    ASSERT_EQ(text.listOAlphabets.size(), 3u);
    const auto& a = *text.listOAlphabets[0];
    const auto& b = *text.listOAlphabets[1];
    const auto& c = *text.listOAlphabets[2];
    EXPECT_DOUBLE_EQ(a.x, 100);
    // The group's x is added again for each letter after the first: b stands at a's right edge,
    // 100 + a.width, plus another 100.
    EXPECT_DOUBLE_EQ(b.x, 200 + a.width);
    EXPECT_DOUBLE_EQ(c.x, right(b) + 100);
}

TEST_F(AlphabetTest, LetterSpritesTakeTheirAtlasPrefixAndLine) {
    struct Case {
        std::string character;
        std::string op;
        std::string prefix; // "" = no animation
        double y;           // for "letter": measured from 110 - height
    };
    const std::vector<Case> cases = {
        {"Q", "letter", "Q capital", 0},
        {"q", "letter", "q lowercase", 0},
        {"q", "bold", "Q bold", 0},
        {"7", "number", "7", 0},
        {".", "symbol", "period", 50},
        {"_", "symbol", "_", 50},
        {"'", "symbol", "apostraphie", 0},
        {" ", "symbol", "space", 0},
        {",", "symbol", "", 0},
        {"*", "symbol", "", 0},
    };
    for (const Case& c : cases) {
        AlphaCharacter sprite(0, 0);
        if (c.op == "letter")
            sprite.createLetter(c.character);
        else if (c.op == "bold")
            sprite.createBold(c.character);
        else if (c.op == "number")
            sprite.createNumber(c.character);
        else
            sprite.createSymbol(c.character);
        if (c.prefix.empty()) {
            EXPECT_FALSE(sprite.animation.exists(c.character)) << c.character;
        } else {
            EXPECT_EQ(prefixOf(sprite).rfind(c.prefix, 0), 0u) << c.character << " " << prefixOf(sprite);
            // The animation is named after the character and not after its atlas prefix: "." plays
            // the "period" frames under the name ".".
            EXPECT_EQ(sprite.animation.name(), c.character);
        }
        // Letters share a bottom line at 110, so one that is 70 high gets y 40. The other kinds
        // get a fixed y from the table.
        const double expectedY = c.op == "letter" ? 110 - sprite.height : c.y;
        EXPECT_DOUBLE_EQ(sprite.y, expectedY) << c.character;
    }
    AlphaCharacter second(0, 0);
    // The row is set before createLetter because that call works out y: row 2 adds 2 * 60 = 120.
    second.row = 2;
    second.createLetter("a");
    EXPECT_DOUBLE_EQ(second.y, 110 - second.height + 120);
    // Nothing is reported for a missing picture.
    EXPECT_TRUE(traces.empty());
}

TEST_F(AlphabetTest, TypedTextAddsOneCharacterPerTick) {
    Alphabet text(0, 0, "abc", false, true);
    EXPECT_TRUE(text.listOAlphabets.empty());
    // The first character comes between 0.04 and 0.06 s, and 0.26 s in all is enough for three.
    tick(0.04);
    EXPECT_TRUE(text.listOAlphabets.empty());
    tick(0.02);
    EXPECT_EQ(text.listOAlphabets.size(), 1u);
    tick(0.2);
    EXPECT_EQ(text.listOAlphabets.size(), 3u);
    EXPECT_EQ(engine::G::timers().size(), 0u) << "the typing timer ends after the last character";
}

TEST_F(AlphabetTest, TypedLinesAndSpaces) {
    Alphabet lines(0, 0, "ab\ncd", false, true);
    Alphabet bold(0, 0, "ab\ncd", true, true);
    Alphabet spaced(0, 0, "a b", false, true);
    // The three texts type side by side on the same global timers, and one second finishes them
    // all.
    tick(1);
    ASSERT_EQ(lines.listOAlphabets.size(), 4u);
    ASSERT_EQ(bold.listOAlphabets.size(), 4u);
    const auto& a = *lines.listOAlphabets[0];
    const auto& c = *lines.listOAlphabets[2];
    EXPECT_DOUBLE_EQ(a.x, 90);
    EXPECT_DOUBLE_EQ(c.x, 90) << "the line break puts the cursor back to 0";
    // Typed letters that are not bold stand 3 apart. The shift of 90 is already in a's x and is
    // not added again for b.
    EXPECT_DOUBLE_EQ(lines.listOAlphabets[1]->x, 90 + a.width + 3);
    EXPECT_EQ(c.row, 1);
    EXPECT_DOUBLE_EQ(c.y, 110 - c.height + 60);
    EXPECT_DOUBLE_EQ(a.y, 110 - a.height);
    EXPECT_DOUBLE_EQ(bold.listOAlphabets[0]->x, 0) << "bold typed text is not shifted";
    EXPECT_DOUBLE_EQ(bold.listOAlphabets[0]->y, 55);
    EXPECT_DOUBLE_EQ(bold.listOAlphabets[2]->y, 110);
    // One line break takes yMulti to 2, while the row of the letters after it is 1.
    EXPECT_DOUBLE_EQ(lines.yMulti, 2);

    // Unlike instant text, typed text makes a sprite for the space, so "a b" gives three. The
    // space stands 20 further on than a letter would.
    ASSERT_EQ(spaced.listOAlphabets.size(), 3u);
    const auto& first = *spaced.listOAlphabets[0];
    const auto& space = *spaced.listOAlphabets[1];
    EXPECT_EQ(space.animation.name(), " ");
    EXPECT_DOUBLE_EQ(space.x, first.x + first.width + 3 + 20);
}

TEST_F(AlphabetTest, EmptyTextMakesNothing) {
    Alphabet instant(0, 0, "");
    Alphabet typed(0, 0, "", false, true);
    EXPECT_TRUE(instant.listOAlphabets.empty());
    EXPECT_EQ(typed.length(), 0u);
    EXPECT_EQ(engine::G::timers().size(), 0u);
    // Starting the typing by hand must be as harmless for an empty text as the constructor was.
    typed.startTypedText();
    EXPECT_EQ(engine::G::timers().size(), 0u) << "an empty text starts no timer";
}

TEST_F(AlphabetTest, DestroyedTypedTextStopsTyping) {
    auto text = std::make_shared<Alphabet>(0, 0, "abcdef", false, true);
    tick(0.06);
    ASSERT_EQ(text->listOAlphabets.size(), 1u);
    // Destroyed with one of six letters typed, so the typing timer is still pending at this point.
    text->destroy();
    tick(1); // the timer must not reach the destroyed group
    EXPECT_EQ(engine::G::timers().size(), 0u);
    EXPECT_TRUE(text->listOAlphabets.empty());
    EXPECT_EQ(text->length(), 0u);

    // Dropping a text without destroying it stops the typing too.
    auto dropped = std::make_shared<Alphabet>(0, 0, "abcdef", false, true);
    tick(0.06);
    dropped.reset();
    tick(1);
    EXPECT_EQ(engine::G::timers().size(), 0u);
}

TEST_F(AlphabetTest, MenuEntryGlidesThirtyPercentOfTheWayEachFrame) {
    Alphabet entry(0, 0, "abc", true);
    entry.isMenuItem = true;
    entry.targetY = -1;
    const double targetX = 70;
    const double targetY = 0.48 * engine::G::height - 156;
    entry.update(1.0 / 60);
    // From 0 the first frame covers 0.3 of 70, which is 21. The second covers 0.3 of the remaining
    // 49, which gives 35.7.
    EXPECT_NEAR(entry.x, targetX * 0.3, 1e-9);
    EXPECT_NEAR(entry.y, targetY * 0.3, 1e-9);
    entry.update(0.5); // independent of the frame time
    EXPECT_NEAR(entry.x, targetX * 0.3 + (targetX - targetX * 0.3) * 0.3, 1e-9);
    // Each frame leaves 0.7 of the distance, so after 200 more frames the rest is far below the
    // tolerance of 1e-6.
    for (int i = 0; i < 200; ++i) entry.update(1.0 / 60);
    EXPECT_NEAR(entry.x, targetX, 1e-6);
    EXPECT_NEAR(entry.y, targetY, 1e-6);
    EXPECT_NEAR(entry.listOAlphabets.front()->x, targetX, 1e-6) << "the letters move with the group";
}

} // namespace
