/*
 * Runs asset ids through Assets against a small game tree and two mod folders on disk. The fixture
 * writes the files first and then calls ModOverlay::init, so each test starts with one active mod
 * whose files replace, extend or merge with the base ones. The overlay, the library registry and
 * the trace hook are reached through static or free functions and outlive a test body, so whatever
 * sets them also has to clear them. Refused and missing ids are checked twice over: by the
 * fallback value returned and by the line sent to the trace hook.
 */
#include "engine/media/Assets.h"

#include "TestFiles.h"

#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"
#include "engine/media/Json.h"
#include "engine/media/ModOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testing_media::writeFile;

namespace {

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile("assets/data/introText.txt", "first--line\nsecond--line\n");
        writeFile("assets/data/list.csv", "a,1\nb,2\n");
        writeFile("assets/data/opts.json", R"({"name":"base","nested":{"x":1,"y":2},"list":[1]})");
        writeFile("assets/data/arr.json", "[1,2]");
        writeFile(
            "assets/images/sheet.xml",
            R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="a0" x="0"/><SubTexture name="b0" x="5"/></TextureAtlas>)");
        writeFile("assets/week1/data/song.json", R"({"song":1})");
        writeFile("mods/introMod/_polymod_meta.json", R"({"title":"Intro Mod","mod_version":"1.0.0"})");
        writeFile("mods/introMod/assets/data/introText.txt", "mod--intro\n");
        writeFile("mods/introMod/assets/data/newFile.txt", "added");
        // No trailing newline here, while the base list ends in one, so the joined text shows that
        // nothing is added between or after the two parts.
        writeFile("mods/introMod/_append/assets/data/list.csv", "c,3");
        writeFile("mods/introMod/_merge/assets/data/opts.json", R"({"name":"mod","nested":{"y":3,"z":4}})");
        writeFile("mods/introMod/_append/assets/data/arr.json", "[3]");
        writeFile("mods/introMod/_merge/assets/images/sheet.xml",
                  R"(<TextureAtlas><SubTexture name="b0" x="9"/><SubTexture name="c0" x="1"/></TextureAtlas>)");
        // This mod exists on disk but is not in the list given to init, so its text must not turn
        // up in any result.
        writeFile("mods/other/assets/data/introText.txt", "other");
        // missingMod has no folder; init has to skip it and still load introMod, which leaves one
        // mod in the list.
        ModOverlay::init("mods", {"introMod", "missingMod"});
    }
    void TearDown() override { ModOverlay::clear(); }

    // As a member it is built before SetUp and destroyed after TearDown, so the relative paths in
    // both still lie in this folder.
    testing_media::ScopedWorkingFolder work;
};

TEST_F(AssetsTest, ModFilesReplaceAppendAndMerge) {
    // Must stop the test on failure, because the next lines index element 0.
    ASSERT_EQ(ModOverlay::mods().size(), 1u);
    EXPECT_EQ(ModOverlay::mods()[0].title, "Intro Mod");
    EXPECT_EQ(ModOverlay::mods()[0].version, "1.0.0");

    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "mod--intro\n");
    EXPECT_EQ(Assets::getText("assets/data/newFile.txt"), "added");
    EXPECT_TRUE(Assets::exists("assets/data/newFile.txt", AssetType::Text));
    EXPECT_EQ(Assets::getText("assets/data/list.csv"), "a,1\nb,2\nc,3");
    // JSON is appended by element and not as text: [1,2] with [3] gives [1,2,3], where plain
    // joining would give [1,2][3].
    EXPECT_EQ(Assets::getText("assets/data/arr.json"), "[1,2,3]");
    // The merge goes down into nested objects: y changes from 2 to 3, z is added, x and list stay.
    // The comparison is on exact text, so key order counts too: old keys keep their place and new
    // ones follow.
    EXPECT_EQ(Assets::getText("assets/data/opts.json"), R"({"name":"mod","nested":{"x":1,"y":3,"z":4},"list":[1]})");
    // Entries are matched by name: b0 moves from x 5 to 9, c0 is added and a0 is kept. Searching
    // for fragments leaves the layout of the merged XML open.
    const std::string xml = Assets::getText("assets/images/sheet.xml");
    EXPECT_NE(xml.find(R"(name="b0" x="9")"), std::string::npos) << xml;
    EXPECT_NE(xml.find(R"(name="c0" x="1")"), std::string::npos) << xml;
    EXPECT_NE(xml.find(R"(name="a0" x="0")"), std::string::npos) << xml;
    EXPECT_EQ(Assets::resolvePath("assets/data/introText.txt"),
              std::filesystem::canonical("mods/introMod").string() + "/assets/data/introText.txt");

    // The same id must fall back to the base text at once, so nothing read through the mod may
    // linger after the clear.
    ModOverlay::clear();
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "first--line\nsecond--line\n");
}

TEST_F(AssetsTest, LibraryIdsMapToTheirFolders) {
    EXPECT_EQ(Assets::idToPath("week1:assets/week1/data/song.json"), "assets/week1/data/song.json");
    EXPECT_TRUE(Assets::exists("week1:assets/week1/data/song.json", AssetType::Text));
    // The file is there, but a .json does not count as an image, so the asked type takes part in
    // the answer.
    EXPECT_FALSE(Assets::exists("week1:assets/week1/data/song.json", AssetType::Image));
    EXPECT_FALSE(Assets::exists("assets/data/none.txt"));
}

TEST_F(AssetsTest, IdsThatLeaveTheAssetRootsAreRefused) {
    // The file really exists beside assets, so an empty result below comes from the refusal and
    // not from a file that is absent.
    writeFile("secret.txt", "no");
    // The explicit length of 10 keeps the zero byte and the y after it inside the string; without
    // it the id would end at assets/x.
    const std::vector<std::string> ids = {
        "assets/../secret.txt",         "../secret.txt", "/etc/passwd", "shared:/etc/passwd", "assets\\..\\secret.txt",
        std::string("assets/x\0y", 10), "assets/data/.."};
    for (const std::string& id : ids) {
        std::vector<std::string> lines;
        setTraceHook([&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(Assets::getText(id), "") << id;
        EXPECT_FALSE(Assets::exists(id)) << id;
        // The hook refers to the local lines, so it is removed before the ASSERT can leave the
        // function and before lines goes out of scope.
        setTraceHook({});
        ASSERT_FALSE(lines.empty()) << id;
        EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
    }
    // A mod file that links out of its folder is ignored.
    std::filesystem::create_symlink(std::filesystem::absolute("secret.txt"), "mods/introMod/assets/data/linked.txt");
    // A base file under the same id makes the outcome visible: "game" means the link was passed
    // over, "no" would mean it was followed.
    writeFile("assets/data/linked.txt", "game");
    EXPECT_EQ(Assets::getText("assets/data/linked.txt"), "game");
}

TEST_F(AssetsTest, MissingAssetsGiveFallbacksAndATraceNamingThem) {
    std::vector<std::string> lines;
    setTraceHook([&](const std::string& line) { lines.push_back(line); });
    const auto graphic = Assets::getGraphic("shared:assets/shared/images/none.png");
    const std::string text = Assets::getText("assets/data/none.txt");
    setTraceHook({});
    // A missing image still gives a non-null graphic, which is empty, so callers can use the
    // pointer without a check.
    ASSERT_TRUE(graphic);
    EXPECT_TRUE(graphic->empty());
    EXPECT_EQ(text, "");
    // One line per missing asset, in the order of the calls, with the id as it was asked for,
    // library prefix included.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("shared:assets/shared/images/none.png"), std::string::npos);
    EXPECT_NE(lines[1].find("assets/data/none.txt"), std::string::npos);
}

TEST_F(AssetsTest, ManifestsRegisterLibraries) {
    writeFile("manifest/week1.json", R"({"name":"week1","rootPath":"assets/week1/","assets":["data/song.json"]})");
    // The closing brace is left out, so parsing fails; registration must return false and leave no
    // library behind.
    writeFile("manifest/broken.json", R"({"name":"broken")");
    EXPECT_TRUE(Assets::registerLibrary("week1"));
    EXPECT_FALSE(Assets::registerLibrary("broken"));
    EXPECT_FALSE(Assets::registerLibrary("absent"));
    // Guards the pointer that the next two lines dereference.
    ASSERT_TRUE(Assets::hasLibrary("week1"));
    // Listed names are relative to rootPath: data/song.json here stands for
    // assets/week1/data/song.json.
    EXPECT_TRUE(Assets::library("week1")->lists("data/song.json"));
    EXPECT_EQ(Assets::library("week1")->rootPath, "assets/week1/");
    EXPECT_EQ(Assets::library("broken"), nullptr);
    // TearDown clears the mod overlay but not the libraries, so the test that registers them
    // removes them.
    Assets::clearLibraries();
}

} // namespace
