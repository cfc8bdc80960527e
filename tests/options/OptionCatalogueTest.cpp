// The option entries through their own operations: the row text before and after a press, the
// save key each writes, the limits of the value entries and the side effects on the frame.
#include "OptionsFixture.h"
#include "frame/LoadingState.h"
#include "options/AccuracyDOption.h"
#include "options/AccuracyOption.h"
#include "options/BotPlay.h"
#include "options/CpuStrums.h"
#include "options/DistractionsAndEffectsOption.h"
#include "options/DownscrollOption.h"
#include "options/FPSCapOption.h"
#include "options/FPSOption.h"
#include "options/FlashingLightsOption.h"
#include "options/GhostTapOption.h"
#include "options/Judgement.h"
#include "options/NPSDisplayOption.h"
#include "options/OffsetMenu.h"
#include "options/OptionCategory.h"
#include "options/RainbowFPSOption.h"
#include "options/ResetButtonOption.h"
#include "options/ScrollSpeedOption.h"
#include "options/SongPositionOption.h"
#include "options/WatermarkOption.h"
#include "play/HelperFunctions.h"
#include "play/PlayState.h"

#include "engine/core/Game.h"
#include "engine/core/NumberText.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Factory = std::function<std::shared_ptr<Option>()>;

// Returns a maker instead of an option, so construction waits until a test has prepared the save.
// The fixed "help" text is what the toggle test expects back from getDescription().
template <typename T>
Factory factory() {
    return [] { return Option::make<T>("help"); };
}

// One row of the toggle table. onText belongs to a stored true and offText to false, which need
// not contain "on" or "off": a false "downscroll" shows "Upscroll".
struct ToggleCase {
    const char* name;
    Factory make;
    const char* key;
    const char* onText;
    const char* offText;
};

// Built during static initialisation, before any fixture exists, so it may hold only makers and
// literals. A new plain on/off entry is covered by adding a row here; entries with other side
// effects also need their own test.
const ToggleCase toggles[] = {
    {"Downscroll", factory<DownscrollOption>(), "downscroll", "Downscroll", "Upscroll"},
    {"GhostTap", factory<GhostTapOption>(), "ghost", "Ghost Tapping", "No Ghost Tapping"},
    {"ResetButton", factory<ResetButtonOption>(), "resetButton", "Reset Button on", "Reset Button off"},
    {"Distractions", factory<DistractionsAndEffectsOption>(), "distractions", "Distractions on", "Distractions off"},
    {"RainbowFPS", factory<RainbowFPSOption>(), "fpsRain", "FPS Rainbow on", "FPS Rainbow off"},
    {"Accuracy", factory<AccuracyOption>(), "accuracyDisplay", "Accuracy on", "Accuracy off"},
    {"NPSDisplay", factory<NPSDisplayOption>(), "npsDisplay", "NPS Display on", "NPS Display off"},
    {"SongPosition", factory<SongPositionOption>(), "songPosition", "Song Position on", "Song Position off"},
    {"CpuStrums", factory<CpuStrums>(), "cpuStrums", "Light CPU Strums", "CPU Strums stay static"},
    {"FPS", factory<FPSOption>(), "fps", "FPS Counter on", "FPS Counter off"},
    {"FlashingLights", factory<FlashingLightsOption>(), "flashing", "Flashing Lights on", "Flashing Lights off"},
    {"BotPlay", factory<BotPlay>(), "botplay", "BotPlay on", "BotPlay off"},
};

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class OptionCatalogueTest : public OptionsFixture {};

} // namespace

TEST_F(OptionCatalogueTest, EveryToggleFlipsItsKeyAndRowAndTwoPressesRestoreBoth) {
    for (const ToggleCase& c : toggles) {
        SCOPED_TRACE(c.name);
        for (const bool start : {false, true}) {
            // Must come before make(), because the first check wants the row text to match the
            // save without any press.
            data().set(c.key, start);
            auto option = c.make();
            EXPECT_EQ(option->getDisplay(), start ? c.onText : c.offText) << "row right from construction";
            EXPECT_EQ(option->getDescription(), "help");
            EXPECT_FALSE(option->getAccept());
            EXPECT_TRUE(option->press());
            // The type is checked apart from the value, so a toggle has to store a real Bool and
            // not a number or text standing for one.
            EXPECT_EQ(data().get(c.key).type(), engine::Dynamic::Type::Bool);
            EXPECT_EQ(data().get(c.key).asBool(), !start);
            EXPECT_EQ(option->getDisplay(), !start ? c.onText : c.offText);
            EXPECT_TRUE(option->press());
            EXPECT_EQ(data().get(c.key).asBool(), start);
            EXPECT_EQ(option->getDisplay(), start ? c.onText : c.offText);
        }
        // A missing key reads as false and its first press stores true.
        data().remove(c.key);
        auto option = c.make();
        EXPECT_EQ(option->getDisplay(), c.offText);
        option->press();
        EXPECT_TRUE(data().get(c.key).asBool());
    }
}

TEST_F(OptionCatalogueTest, TogglesReachTheFrameRateCounterAndTheTrace) {
    // Creates the root that the next line dereferences, along with the counter the entries act on.
    Main::main(1280, 720);
    Main& root = *Main::root();
    // Any colour but white will do: it makes the white expected after the rainbow press a visible
    // change.
    root.changeFPSColor(0xFF00FF00);

    auto fps = Option::make<FPSOption>("");
    fps->press();
    EXPECT_TRUE(root.fpsCounter->visible);
    fps->press();
    EXPECT_FALSE(root.fpsCounter->visible);

    auto rainbow = Option::make<RainbowFPSOption>("");
    rainbow->press();
    EXPECT_EQ(root.fpsCounter->textColor, 0xFFFFFFFFu);
    // Coloured again so that the second press has something to reset. Otherwise the white left by
    // the first press would satisfy the last check.
    root.changeFPSColor(0xFF0000FF);
    rainbow->press(); // turned off: the counter is left white
    EXPECT_FALSE(data().get("fpsRain").asBool());
    EXPECT_EQ(root.fpsCounter->textColor, 0xFFFFFFFFu);

    auto bot = Option::make<BotPlay>("");
    bot->press();
    bot->press();
    EXPECT_TRUE(traced("BotPlay : true"));
    EXPECT_TRUE(traced("BotPlay : false"));
}

// The key and the static start out different on purpose. The row follows the static, and a press
// flips the static and copies the result to the key: false becomes true in both. Flipping the key
// by itself would have stored false here.
TEST_F(OptionCatalogueTest, WatermarksFollowTheStaticAndKeepTheKeyEqualToIt) {
    data().set("watermark", true);
    Main::watermarks = false; // what the start-up copied decides the row
    auto option = Option::make<WatermarkOption>("");
    EXPECT_EQ(option->getDisplay(), "Watermarks off");
    EXPECT_TRUE(option->press());
    EXPECT_TRUE(Main::watermarks);
    EXPECT_TRUE(data().get("watermark").asBool());
    EXPECT_EQ(option->getDisplay(), "Watermarks on");
    option->press();
    EXPECT_FALSE(Main::watermarks);
    EXPECT_FALSE(data().get("watermark").asBool());
    EXPECT_EQ(option->getDisplay(), "Watermarks off");
}

// Only a stored 0 shows as Accurate, and only a stored 1 turns into 0. Everything else, such as a
// missing key, 7 or the text "1", shows as Complex and becomes 1, so for those the first press
// repairs the value without changing the row.
TEST_F(OptionCatalogueTest, AccuracyModeSwitchesBetweenZeroAndOne) {
    struct Case {
        // Null stands for a missing key: the loop removes the key in that case and does not store
        // a null.
        engine::Dynamic stored;
        const char* before;
        int afterPress;
        const char* after;
    };
    const Case cases[] = {
        {1, "Accuracy Mode: Complex", 0, "Accuracy Mode: Accurate"},
        {0, "Accuracy Mode: Accurate", 1, "Accuracy Mode: Complex"},
        {nullptr, "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
        {7, "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
        {"1", "Accuracy Mode: Complex", 1, "Accuracy Mode: Complex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Json::stringify(c.stored));
        if (c.stored.isNull())
            data().remove("accuracyMod");
        else
            data().set("accuracyMod", c.stored);
        auto option = Option::make<AccuracyDOption>("");
        EXPECT_EQ(option->getDisplay(), c.before);
        EXPECT_TRUE(option->press());
        EXPECT_EQ(data().get("accuracyMod"), engine::Dynamic(c.afterPress));
        EXPECT_EQ(option->getDisplay(), c.after);
    }
}

// The lower limit is tested on the value before the step. From 60 a left press still gives 50;
// from 50, already below 60, the next one jumps to the refresh rate. Starting at 120, eight
// presses therefore end on 75.
TEST_F(OptionCatalogueTest, FrameRateCapStepsByTenUpTo290AndBelow60ToTheRefreshRate) {
    Main::main(1280, 720);
    // Differs from 60 and from every multiple of ten, so the jump cannot be mistaken for an
    // ordinary step.
    Main::headlessRefreshRate = 75;
    data().set("fpsCap", 120);
    auto option = Option::make<FPSCapOption>("Cap your FPS");
    EXPECT_TRUE(option->getAccept());
    EXPECT_EQ(option->getDisplay(), "FPS Cap");
    EXPECT_FALSE(option->press());
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(option->left());
        seen.push_back(data().get("fpsCap").asNumber());
    }
    EXPECT_EQ(seen, (std::vector<double>{110, 100, 90, 80, 70, 60, 50, 75}));
    // The save key and the running cap are separate values, and a press has to update both.
    EXPECT_EQ(Main::root()->getFPSCap(), 75);
    EXPECT_EQ(option->getValue(), "Current FPS Cap: 75Hz (Refresh Rate)");

    data().set("fpsCap", 280);
    EXPECT_TRUE(option->right());
    EXPECT_EQ(data().get("fpsCap").asNumber(), 290);
    // At the upper limit the press still returns true although the value stays at 290. Callers
    // cannot use the result to detect the limit, unlike with the safe frames entry.
    EXPECT_TRUE(option->right());
    EXPECT_EQ(data().get("fpsCap"), engine::Dynamic(290));
    EXPECT_EQ(Main::root()->getFPSCap(), 290);
    EXPECT_EQ(option->getValue(), "Current FPS Cap: 290");
    // A stored value above the range is brought back to 290 by a single left press.
    data().set("fpsCap", 300);
    option->left();
    EXPECT_EQ(data().get("fpsCap"), engine::Dynamic(290));

    // The option was made while the rate was 75. The suffix appearing at 60 shows that getValue()
    // asks for the rate on each call and does not remember it.
    Main::headlessRefreshRate = 60;
    data().set("fpsCap", 60);
    EXPECT_EQ(option->getValue(), "Current FPS Cap: 60Hz (Refresh Rate)");
}

// A display that reports no refresh rate must not give a cap of 0, which would stop the loop.
TEST_F(OptionCatalogueTest, ARefreshRateOfZeroCountsAsSixty) {
    Main::main(1280, 720);
    Main::headlessRefreshRate = 0;
    // Already below 60, so a single left press takes the refresh rate branch.
    data().set("fpsCap", 50);
    auto option = Option::make<FPSCapOption>("");
    option->left();
    EXPECT_EQ(data().get("fpsCap"), engine::Dynamic(60));
    EXPECT_EQ(Main::root()->getFPSCap(), 60);
    EXPECT_EQ(option->getValue(), "Current FPS Cap: 60Hz (Refresh Rate)");
    // The replacement of 0 by 60 happens in refreshRate() itself, which keeps the stored cap, the
    // running cap and the row suffix in agreement.
    EXPECT_EQ(FPSCapOption::refreshRate(), 60);
}

TEST_F(OptionCatalogueTest, ScrollSpeedStepsByATenthWithinOneAndFour) {
    auto option = Option::make<ScrollSpeedOption>("");
    EXPECT_EQ(option->getDisplay(), "Scroll Speed");
    EXPECT_FALSE(option->press());
    data().set("scrollSpeed", 1);
    // Returns true at the lower limit too, while the value stays at 1.
    EXPECT_TRUE(option->left());
    EXPECT_EQ(data().get("scrollSpeed"), engine::Dynamic(1));
    // Whole speeds are stored as integers and the others as fractions, so stepping must not turn 1
    // into a floating-point 1.
    EXPECT_TRUE(data().get("scrollSpeed").isInt());
    EXPECT_TRUE(option->right());
    EXPECT_EQ(option->getValue(), "Current Scroll Speed: 1.1");
    // From 1.1 it takes 29 steps to reach 4, so the remaining 11 push against the upper limit.
    // Adding 0.1 repeatedly drifts in binary floating point, yet the result must be exactly 4 and
    // an integer.
    for (int i = 0; i < 40; ++i) option->right();
    EXPECT_EQ(data().get("scrollSpeed"), engine::Dynamic(4));
    EXPECT_TRUE(data().get("scrollSpeed").isInt());
    EXPECT_EQ(option->getValue(), "Current Scroll Speed: 4");
    option->left();
    EXPECT_EQ(option->getValue(), "Current Scroll Speed: 3.9");
    EXPECT_FALSE(data().get("scrollSpeed").isInt());
}

TEST_F(OptionCatalogueTest, SafeFramesStayWithinOneAndTwentyAndShowTheirWindows) {
    auto option = Option::make<Judgement>("");
    EXPECT_EQ(option->getDisplay(), "Safe Frames");
    // A press is accepted but changes nothing; only left() and right() move the frames.
    EXPECT_TRUE(option->press());
    EXPECT_EQ(option->getDisplay(), "Safe Frames");
    // The total is the frame count at 60 per second in whole milliseconds, cut down: 10 frames are
    // 166.67, shown as 166. The other windows fit their ten-frame sizes scaled by the total and
    // rounded: at 20 frames, 90 * 333 / 166 = 180.5 shows as 181.
    EXPECT_EQ(option->getValue(), "Safe Frames: 10 - SIK: 45ms GD: 90ms BD: 135ms SHT: 155ms TOTAL: 166ms");

    // Relies on left() returning false once it reaches 1. If it returned true at the limit, as the
    // frame rate and scroll speed entries do, this loop would never end.
    while (option->left()) {}
    EXPECT_EQ(Conductor::safeFrames, 1);
    EXPECT_EQ(data().get("frames"), engine::Dynamic(1));
    EXPECT_EQ(option->getValue(), "Safe Frames: 1 - SIK: 4ms GD: 9ms BD: 13ms SHT: 15ms TOTAL: 16ms");

    int steps = 0;
    while (option->right()) ++steps;
    // Counts from the 1 left by the loop above, so 19 accepted steps reach 20 and the refused one
    // is not counted.
    EXPECT_EQ(steps, 19);
    EXPECT_EQ(option->getValue(), "Safe Frames: 20 - SIK: 90ms GD: 181ms BD: 271ms SHT: 311ms TOTAL: 333ms");
    // At the limit nothing moves: not the frames, the key or the timings.
    data().set("frames", 20);
    // Taken before the refused step and compared exactly afterwards, since the hit windows depend
    // on it as well as on the frame count.
    const double zone = Conductor::safeZoneOffset;
    EXPECT_FALSE(option->right());
    EXPECT_EQ(Conductor::safeFrames, 20);
    EXPECT_EQ(data().get("frames"), engine::Dynamic(20));
    EXPECT_EQ(Conductor::safeZoneOffset, zone);
}

TEST_F(OptionCatalogueTest, BaseOperationsAreProgrammingErrorsAndCategoriesKeepTheirList) {
    // Overrides just updateDisplay(), so every other call below reaches the base class. An entry
    // that offers press(), left(), right() or getValue() has to override it, or the call throws.
    class Bare : public Option {
    public:
        std::string updateDisplay() override { return "bare"; }
    };
    auto bare = Option::make<Bare>();
    // A base constructor cannot reach a derived override in C++, so this text has to be fetched
    // once the object is complete.
    EXPECT_EQ(bare->getDisplay(), "bare");
    EXPECT_EQ(bare->getDescription(), "");
    EXPECT_THROW(bare->getValue(), std::logic_error);
    EXPECT_THROW(bare->left(), std::logic_error);
    EXPECT_THROW(bare->right(), std::logic_error);
    EXPECT_THROW(bare->press(), std::logic_error);

    OptionCategory empty("Empty", {});
    EXPECT_TRUE(empty.getOptions().empty());
    EXPECT_EQ(empty.getName(), "Empty");
    auto a = Option::make<DownscrollOption>("a");
    auto b = Option::make<GhostTapOption>("b");
    // The same option is listed twice to show that removal takes out the first match only: {a, b,
    // a} becomes {b, a}. Adding is not filtered either, so the later addOption(a) makes three
    // entries although a is still listed.
    OptionCategory category("Gameplay", {a, b, a});
    category.removeOption(a);
    ASSERT_EQ(category.getOptions().size(), 2u);
    EXPECT_EQ(category.getOptions()[0], b);
    EXPECT_EQ(category.getOptions()[1], a);
    category.addOption(a);
    EXPECT_EQ(category.getOptions().size(), 3u);
}

TEST_F(OptionCatalogueTest, OffsetTestPlaysTheTutorialAndStaysOnTheRow) {
    // The press asks for a change of screen, so a game has to exist first. No frame is run here,
    // and the new state is therefore only looked at as a request.
    engine::Game game(1280, 720, nullptr);
    // Week and difficulty start away from 0, so the zeros checked below must come from the press.
    PlayState::storyWeek = 3;
    PlayState::storyDifficulty = 2;
    auto option = Option::make<OffsetMenu>("Time your offset here");
    EXPECT_EQ(option->getDisplay(), "Time your offset");
    EXPECT_EQ(option->getDescription(), "Time your offset here");
    EXPECT_FALSE(option->press());
    // Stops the test if no song was loaded, because the next line dereferences it.
    ASSERT_TRUE(PlayState::SONG);
    EXPECT_EQ(HelperFunctions::toLowerCase(PlayState::SONG->song), "tutorial");
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_TRUE(PlayState::offsetTesting);
    EXPECT_TRUE(traced("switch"));
    // The week number is appended to the text, so this also shows that the week was reset before
    // the trace was written; otherwise it would end in 3.
    EXPECT_TRUE(traced("CUR WEEK0"));
    EXPECT_EQ(Paths::currentLevel, std::optional<std::string>("week0"));
    EXPECT_NE(std::dynamic_pointer_cast<PlayState>(game.requestedState()), nullptr);
}
