/*
 * Shows one week image that slides to its list place and flashes by counting frames. The
 * constructor turns the current frame time into a flash period, startFlashing lets the counter
 * run, and update moves the item and picks the colour from the counter's position within the
 * period. The saved frame-rate cap and "flashing" option are read again in each update, so a
 * change to them takes effect at once.
 */
#include "menus/MenuItem.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/media/Save.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr engine::ColorValue flashCyan = 0xFF33FFFF;
constexpr engine::ColorValue white = 0xFFFFFFFF;
// The frame time taken before the game has run a frame.
constexpr double defaultFrameSeconds = 1.0 / 120;

// The saved frame-rate cap; one that is missing or not above 0 counts as the default 120.
double frameRateCap() {
    const double cap = engine::G::save().data.get("fpsCap").asNumber(0);
    // The result is a divisor in update, so it has to stay above 0.
    return cap > 0 ? cap : 120;
}

} // namespace

int MenuItem::flashPeriod(double frameSeconds) {
    // Written as a negated test so that NaN takes the default too, as zero and negative times do.
    if (!(frameSeconds > 0)) frameSeconds = defaultFrameSeconds;
    frameSeconds = std::min(frameSeconds, 0.1);
    // Adding 0.5 before the floor rounds to the nearest frame: 1/144 s gives 14.4 and so 14, while
    // 0.1 s gives 1. The lower bound of 1 matters because update takes a remainder by this number.
    return std::max(1, static_cast<int>(std::floor(1 / frameSeconds / 10 + 0.5)));
}

MenuItem::MenuItem(double x, double y, int weekNum) : MenuItem(x, y, weekNum, weekNum) {}

MenuItem::MenuItem(double x, double y, int, int imageNumber) : engine::SpriteGroup(x, y) {
    fakeFramerate = flashPeriod(engine::G::elapsed);
    week = std::make_shared<engine::Sprite>(0, 0, Paths::image("storymenu/week" + std::to_string(imageNumber)));
    add(week);
}

void MenuItem::startFlashing() { isFlashing = true; }

void MenuItem::update(double elapsed) {
    engine::SpriteGroup::update(elapsed);
    // At a cap of 120 the factor is 0.085, so a selected row at y 0 moves 40.8 px towards 480 in
    // its first frame.
    y += (targetY * 120 + 480 - y) * (60 / frameRateCap() * 0.17);
    if (isFlashing) flashingInt += 1;
    // With a period of 12, counts 0 to 5 of each round fail this test and counts 6 to 11 turn the
    // image cyan.
    if (flashingInt % fakeFramerate >= fakeFramerate / 2)
        week->color = flashCyan;
    else if (engine::G::save().data.get("flashing").asBool())
        week->color = white;
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<MenuItem>("MenuItem")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<MenuItem>(args.number(0), args.number(1), args.integer(2));
        })
        .field("targetY", &MenuItem::targetY)
        .field("week", &MenuItem::week)
        .field("flashingInt", &MenuItem::flashingInt)
        .field("isFlashing", &MenuItem::isFlashing)
        .field("fakeFramerate", &MenuItem::fakeFramerate)
        .method("startFlashing", [](MenuItem& item, const Reflection::Args&) {
            item.startFlashing();
            return engine::Value();
        });
    return true;
}();

} // namespace
