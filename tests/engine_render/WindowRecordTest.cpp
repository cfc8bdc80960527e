/*
 * Tests the window's start-up settings and the arithmetic that fits a game into a window. Settings
 * arrive as text, by command line or by name, and each is accepted or refused as a whole according
 * to its type. The fitting tests compare plain numbers and need no window.
 */
#include "engine/render/WindowRecord.h"

#include "engine/render/Viewport.h"
#include "engine/render/ZoomFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::WindowRecord;
using engine::ZoomFit;

TEST(WindowRecord, CommandLineOverridesOnlyTheRecordsOwnAttributesByType) {
    WindowRecord record;
    record.title = "game";
    // Only arguments of the form --window-name=value have an effect; -v and --other=1 are passed
    // over without disturbing the rest.
    record.applyCommandLine({"--window-width=1920", "--window-height=1080", "--window-fullscreen=true", "--window-x=40",
                             "--window-title=Other Name", "--window-frameRate=60", "-v", "--other=1",
                             "--window-hidden"});
    EXPECT_EQ(record.width, 1920);
    EXPECT_EQ(record.height, 1080);
    EXPECT_TRUE(record.fullscreen);
    EXPECT_EQ(record.x, 40);
    // x and y are optional separately: setting x leaves y unset.
    EXPECT_FALSE(record.y.has_value());
    EXPECT_EQ(record.title, "Other Name");
    EXPECT_EQ(record.frameRate, 60.0);
    EXPECT_FALSE(record.hidden); // no value given: ignored
}

TEST(WindowRecord, RejectedOverridesKeepTheAttribute) {
    struct Case {
        const char* name;
        const char* value;
    };
    // Covers words, zero and negative sizes, trailing letters, empty text, a fraction for a whole
    // number, and names that setAttribute() does not take. vsync is refused here because it
    // belongs to the context and goes through setContextAttribute().
    const Case cases[] = {
        {"width", "wide"},    {"width", "0"},      {"width", "-5"},     {"width", "12px"},    {"height", ""},
        {"resizable", "yes"}, {"x", "1.5"},        {"frameRate", "-1"}, {"frameRate", "nan"}, {"context", "x"},
        {"element", "x"},     {"parameters", "x"}, {"vsync", "true"},   {"../path", "1"},
    };
    for (const Case& c : cases) {
        // A new record for each case, so the defaults checked below cannot hide a change left by
        // an earlier one.
        WindowRecord record;
        EXPECT_FALSE(record.setAttribute(c.name, c.value)) << c.name << "=" << c.value;
        EXPECT_EQ(record.width, 1280);
        EXPECT_EQ(record.height, 720);
        EXPECT_TRUE(record.resizable);
        EXPECT_FALSE(record.x.has_value());
        EXPECT_FALSE(record.frameRate.has_value());
        EXPECT_FALSE(record.context.vsync);
    }
}

TEST(WindowRecord, ContextAttributesAreSetSeparately) {
    WindowRecord record;
    EXPECT_TRUE(record.setContextAttribute("vsync", "true"));
    EXPECT_TRUE(record.setContextAttribute("antialiasing", "4"));
    // A depth of 7 is refused and the default of 32 stays; width is a window attribute, so the
    // context setter refuses it.
    EXPECT_FALSE(record.setContextAttribute("colorDepth", "7"));
    EXPECT_FALSE(record.setContextAttribute("width", "10"));
    EXPECT_TRUE(record.context.vsync);
    EXPECT_EQ(record.context.antialiasing, 4);
    EXPECT_EQ(record.context.colorDepth, 32);
    EXPECT_EQ(record.width, 1280);
}

TEST(ZoomFit, FitsTheGameToTheWindow) {
    struct Case {
        int w, h;
        double zoomIn;
        double zoom;
        int gw, gh;
    };
    // A zoomIn of -1 asks for a fit: the smaller of w / 1280 and h / 720 is the zoom, and the
    // window size divided by it is the game size. For 1280 x 800 that is min(1.0, 1.11) = 1.0, so
    // the game grows to 800 rows instead of leaving bars.
    const Case cases[] = {
        {1280, 720, -1, 1.0, 1280, 720},
        {1920, 1080, -1, 1.5, 1280, 720},
        {1280, 800, -1, 1.0, 1280, 800},
        {1000, 720, -1, 1000.0 / 1280, 1000 * 1280 / 1000, 922}, // ceil(720 / 0.78125) = 922
        {1280, 720, 2, 2.0, 1280, 720},                          // a set zoom skips the fit
        {0, 720, -1, 1.0, 1280, 720},                            // no area: unchanged
    };
    for (const Case& c : cases) {
        const ZoomFit fit = ZoomFit::fit(c.w, c.h, 1280, 720, c.zoomIn);
        EXPECT_DOUBLE_EQ(fit.zoom, c.zoom) << c.w << "x" << c.h;
        EXPECT_EQ(fit.gameWidth, c.gw) << c.w << "x" << c.h;
        EXPECT_EQ(fit.gameHeight, c.gh) << c.w << "x" << c.h;
    }
}

TEST(ZoomFit, LetterboxKeepsTheAspectRatioCentred) {
    // The height limits the scale to 1.0, so the spare 1920 - 1280 = 640 columns are split into
    // 320 on each side.
    const engine::Viewport wide = engine::Viewport::letterbox(1920, 720, 1280, 720);
    EXPECT_EQ(wide.x, 320);
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.width, 1280);
    EXPECT_EQ(wide.height, 720);
    // The width limits the scale to 640 / 1280 = 0.5. The picture is then 360 rows high, leaving
    // (720 - 360) / 2 = 180 above and below.
    const engine::Viewport tall = engine::Viewport::letterbox(640, 720, 1280, 720);
    EXPECT_EQ(tall.x, 0);
    EXPECT_EQ(tall.y, 180);
    EXPECT_EQ(tall.width, 640);
    EXPECT_DOUBLE_EQ(tall.scale, 0.5);
}
