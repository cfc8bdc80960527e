/*
 * Checks how asset names become library paths, and the small text, number and difficulty helpers.
 * Path tests replace the real file check with a lookup in a set of ids, so they need no assets on
 * disk. The current level and that check are static in Paths, so the fixture resets both before
 * and after a test.
 */
#include "frame/Paths.h"

#include "frame/CoolUtil.h"
#include "play/PlayState.h"

#include "engine/core/G.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::AssetType;

class PathsTest : public ::testing::Test {
protected:
    std::set<std::string> contents;
    void SetUp() override {
        // The test holds a pointer to the fixture and reads contents at each call, so a test can
        // change the files later. TearDown has to remove it before the fixture is destroyed.
        Paths::setExistsTest([this](const std::string& id, AssetType) { return contents.count(id) > 0; });
        Paths::currentLevel.reset();
    }
    void TearDown() override {
        Paths::setExistsTest({});
        Paths::currentLevel.reset();
    }
};

TEST_F(PathsTest, LookupOrder) {
    // With no level set, the plain assets path comes back even though contents is empty.
    EXPECT_EQ(Paths::getPath("images/a.png", AssetType::Image), "assets/images/a.png");

    Paths::setCurrentLevel("Week2");
    EXPECT_EQ(*Paths::currentLevel, "week2");
    struct Case {
        std::set<std::string> files;
        const char* expected;
    };
    // The level's own library wins over shared. When neither has the file, the plain assets path
    // is returned without being checked.
    const Case cases[] = {
        {{"shared:assets/shared/images/a.png"}, "shared:assets/shared/images/a.png"},
        {{"shared:assets/shared/images/a.png", "week2:assets/week2/images/a.png"}, "week2:assets/week2/images/a.png"},
        {{}, "assets/images/a.png"},
    };
    for (const Case& c : cases) {
        contents = c.files;
        EXPECT_EQ(Paths::getPath("images/a.png", AssetType::Image), c.expected);
    }

    contents.clear();
    EXPECT_EQ(Paths::getPath("images/a.png", AssetType::Image, "default"), "assets/images/a.png");
    EXPECT_EQ(Paths::getPath("images/a.png", AssetType::Image, "preload"), "assets/images/a.png");
    // A library named by the caller is used as given: the path comes back although contents is
    // empty. "default" and "preload" both mean the plain assets folder.
    EXPECT_EQ(Paths::getPath("images/a.png", AssetType::Image, "week3"), "week3:assets/week3/images/a.png");
}

TEST_F(PathsTest, HelperKeys) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Song folders are lower-cased with dashes for spaces, but json() replaces the spaces and
    // keeps the case, hence "Dad-Battle". Among the characters tried, "quillop" alone selects the
    // Voicesp file.
    const Case cases[] = {
        {Paths::inst("Dad Battle"), "songs:assets/songs/dad-battle/Inst.ogg"},
        {Paths::voices("Dad Battle", "quillop"), "songs:assets/songs/dad-battle/Voicesp.ogg"},
        {Paths::voices("Dad Battle", "bf"), "songs:assets/songs/dad-battle/Voices.ogg"},
        {Paths::voices("Dad Battle"), "songs:assets/songs/dad-battle/Voices.ogg"},
        {Paths::json("Dad Battle/dad battle"), "assets/data/Dad-Battle/dad-battle.json"},
        {Paths::sound("confirmMenu"), "assets/sounds/confirmMenu.ogg"},
        {Paths::music("freakyMenu"), "assets/music/freakyMenu.ogg"},
        {Paths::txt("introText"), "assets/data/introText.txt"},
        {Paths::lua("bopeebo/modchart"), "assets/data/bopeebo/modchart.lua"},
        {Paths::image("logoBumpin"), "assets/images/logoBumpin.png"},
        {Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(PathsTest, RandomSoundKeys) {
    // A fixed seed makes the draws repeatable. Sixty draws over three values should reach both 1
    // and 3, which shows that the two bounds are inclusive.
    engine::G::random().setSeed(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(Paths::soundRandom("missnote", 1, 3));
    EXPECT_EQ(drawn,
              (std::set<std::string>{"assets/sounds/missnote1.ogg", "assets/sounds/missnote2.ogg",
                                     "assets/sounds/missnote3.ogg"}));
}

TEST(CoolUtilTest, TextLines) {
    // Lines are trimmed and a blank line inside the text is kept, but the final line break adds no
    // empty entry. Both kinds of line ending must give the same result.
    const std::vector<std::string> expected = {"a", "b", "", "c"};
    EXPECT_EQ(CoolUtil::coolStringFile("a\r\n  b \r\n\r\nc\r\n"), expected);
    EXPECT_EQ(CoolUtil::coolStringFile("a\n  b \n\nc\n"), expected);
    EXPECT_TRUE(CoolUtil::coolTextFile("assets/data/no-such-file.txt").empty());
}

TEST(CoolUtilTest, NumbersAndDifficulties) {
    EXPECT_EQ(CoolUtil::numberArray(5), (std::vector<int>{0, 1, 2, 3, 4}));
    // The upper bound comes first and is exclusive, so this asks for 5 up to 3 and gets nothing.
    EXPECT_TRUE(CoolUtil::numberArray(3, 5).empty());
    EXPECT_EQ(CoolUtil::difficultyString(2), "HARD");
    // Values outside the known range give no string instead of reading past the table.
    EXPECT_FALSE(CoolUtil::difficultyString(3));
    EXPECT_FALSE(CoolUtil::difficultyString(-1));
    // The difficulty is static and other tests may read it, so it is put back below.
    const int before = PlayState::storyDifficulty;
    PlayState::storyDifficulty = 0;
    EXPECT_EQ(CoolUtil::difficultyString(), "EASY");
    PlayState::storyDifficulty = before;
}

} // namespace
