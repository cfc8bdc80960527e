#include "characters/BackgroundDancer.h"

#include "characters/ScriptArgs.h"
#include "engine/core/FrameCollection.h"
#include "frame/Paths.h"

const std::vector<int> BackgroundDancer::leftFrames = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const std::vector<int> BackgroundDancer::rightFrames = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

BackgroundDancer::BackgroundDancer(double x, double y) : SwayingSprite(x, y)
{
    setFrames(Paths::getSparrowAtlas("limo/limoDancer", std::string("week4")));
    animation.addByIndices("danceLeft", "bg dancer sketch PINK", leftFrames, "", 24, false);
    animation.addByIndices("danceRight", "bg dancer sketch PINK", rightFrames, "", 24, false);
    animation.play("danceLeft");
    antialiasing = true;
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<BackgroundDancer>("BackgroundDancer", "SwayingSprite")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<BackgroundDancer>(args.number(0), args.number(1));
        });
    return true;
}();

} // namespace
