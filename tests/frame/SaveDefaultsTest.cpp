/*
 * Fills a save with defaults and checks which values are added, kept or replaced, and what then
 * reaches Conductor, Main and the root. PlayerSettings::init() comes before initSave() in these
 * tests, as at start-up. Values already present stay as they are, except a frame-rate cap outside
 * its range. Some results land in static members, which a test must put back if it changes them.
 */
#include "FrameFixture.h"
#include "frame/KeyBinds.h"
#include "frame/TolvanEngineData.h"

namespace {

using engine::Dynamic;

class SaveDefaultsTest : public FrameFixture {};

TEST_F(SaveDefaultsTest, EmptySaveGetsEveryDefault) {
    PlayerSettings::init();
    TolvanEngineData::initSave();
    const Dynamic& data = save().data;
    const std::pair<const char*, Dynamic> expected[] = {
        {"newInput", true},     {"downscroll", false},   {"dfjk", false},        {"accuracyDisplay", true},
        {"offset", 0},          {"songPosition", false}, {"fps", false},         {"changedHit", false},
        {"changedHitX", -1},    {"changedHitY", -1},     {"fpsRain", false},     {"fpsCap", 120},
        {"scrollSpeed", 1},     {"npsDisplay", false},   {"frames", 10},         {"accuracyMod", 1},
        {"watermark", true},    {"ghost", true},         {"distractions", true}, {"flashing", true},
        {"resetButton", false}, {"botplay", false},      {"cpuStrums", false},   {"strumline", false},
        {"customStrumLine", 0}, {"upBind", "W"},         {"downBind", "S"},      {"leftBind", "A"},
        {"rightBind", "D"},     {"killBind", "R"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(data.get(key), value) << key;
    // The loop above finds missing or wrong defaults; the size finds extra ones.
    EXPECT_EQ(data.objectData()->size(), std::size(expected)) << "no other key is filled";
    // Ten frames at 60 a second are 166.67 ms, cut to 166. The five frames in the next test give
    // 83.33 ms, cut to 83.
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, 166);
    EXPECT_TRUE(Main::watermarks);

    // Nothing is written to storage by the defaults.
    EXPECT_TRUE(storedSave().get("newInput").isNull());

    // A second run changes nothing.
    const Dynamic before = data.clone();
    TolvanEngineData::initSave();
    EXPECT_EQ(save().data, before);
}

TEST_F(SaveDefaultsTest, PresentValuesStayWhateverTheirType) {
    PlayerSettings::init();
    save().data.set("downscroll", "yes");
    save().data.set("changedHit", true);
    save().data.set("frames", 5);
    save().data.set("watermark", false);
    TolvanEngineData::initSave();
    EXPECT_EQ(save().data.get("downscroll"), Dynamic("yes"));
    // The hit position defaults are filled together with changedHit. As that key is already
    // present here, the position stays missing.
    EXPECT_TRUE(save().data.get("changedHitX").isNull());
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, 83);
    EXPECT_FALSE(Main::watermarks);
    // The watermark flag and the safe frames are static, so the defaults are restored for later
    // tests.
    Main::watermarks = true;
    Conductor::setSafeFrames(10);
}

TEST_F(SaveDefaultsTest, FrameRateCapRangeAtStart) {
    PlayerSettings::init();
    struct Case {
        Dynamic stored;
        int expected;
    };
    // Caps from 60 to 290 are kept. 59, 291, negative numbers and text become 120, and 144.5 reads
    // as 144 through asInt().
    const Case cases[] = {{59, 120},  {60, 60},  {285, 285},    {286, 286},  {290, 290},
                          {291, 120}, {-5, 120}, {"fast", 120}, {144.5, 144}};
    for (const Case& c : cases) {
        save().data.set("fpsCap", c.stored);
        TolvanEngineData::initSave();
        EXPECT_EQ(save().data.get("fpsCap").asInt(), c.expected);
    }
}

TEST_F(SaveDefaultsTest, StartAppliesCapAndCounterToTheRoot) {
    Main& root = Main::main(1280, 720);
    // Checked before initSave(), so the visible counter below can be traced to the saved "fps"
    // value.
    EXPECT_FALSE(root.fpsCounter->visible) << "the default slot has no \"fps\"";
    PlayerSettings::init();
    save().data.set("fps", true);
    save().data.set("fpsCap", 240);
    TolvanEngineData::initSave();
    EXPECT_TRUE(root.fpsCounter->visible);
    EXPECT_DOUBLE_EQ(root.getFPSCap(), 240);
}

TEST_F(SaveDefaultsTest, KeyCheckFillsOnlyMissingNames) {
    save().data.set("upBind", "I");
    save().data.set("downBind", "");
    save().data.set("leftBind", "J");
    save().data.set("rightBind", "L");
    KeyBinds::keyCheck();
    EXPECT_EQ(save().data.get("killBind"), Dynamic("R"));
    EXPECT_EQ(save().data.get("downBind"), Dynamic(""));
    // One trace line for the one absent key, killBind; keys that are present are not reported.
    EXPECT_EQ(tracedCount("No KILL"), 1);
    EXPECT_FALSE(traced("No UP"));
    EXPECT_FALSE(traced("No DOWN"));
}

} // namespace
