/*
 * Sets up the dancer's two sway animations from one sheet and declares the class to Reflection,
 * with a factory that takes x and y.
 */
#include "characters/BackgroundDancer.h"

#include "characters/ScriptArgs.h"
#include "frame/CoolUtil.h"
#include "frame/Paths.h"

#include "engine/core/FrameCollection.h"

BackgroundDancer::BackgroundDancer(double x, double y) : SwayingSprite(x, y) {
    setFrames(Paths::getSparrowAtlas("limo/limoDancer", std::string("week4")));
    // Frames 0-14 of the sheet sway left, 15-29 right.
    animation.addByIndices("danceLeft", "bg dancer sketch PINK", CoolUtil::numberArray(15), "", 24, false);
    // The end comes first and is left out, the start second: (30, 15) gives 15 to 29.
    animation.addByIndices("danceRight", "bg dancer sketch PINK", CoolUtil::numberArray(30, 15), "", 24, false);
    animation.play("danceLeft");
    antialiasing = true;
}

namespace {

// Initializing this constant runs the declaration during static initialization; its value carries
// no information.
const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<BackgroundDancer>("BackgroundDancer", "SwayingSprite").factory([](const Reflection::Args& a) {
        const ScriptArgs args(a);
        return std::make_shared<BackgroundDancer>(args.number(0), args.number(1));
    });
    return true;
}();

} // namespace
