/*
 * Loads one atlas and builds both dance halves from it under fixed names, so the constructor and
 * getScared differ only in the frame prefix they hand to addHalves, and scripts reach both through
 * Reflection.
 */
#include "characters/BackgroundGirls.h"

#include "characters/ScriptArgs.h"
#include "frame/CoolUtil.h"
#include "frame/Paths.h"

#include "engine/core/FrameCollection.h"

BackgroundGirls::BackgroundGirls(double x, double y) : SwayingSprite(x, y) {
    // The atlas has to be set first, because addHalves picks its frames out of it by prefix.
    setFrames(Paths::getSparrowAtlas("weeb/bgFreaks", std::string("week6")));
    addHalves("BG girls group");
    animation.play("danceLeft");
}

void BackgroundGirls::addHalves(const std::string& prefix) {
    // The left half stops one frame short of the right half's start.
    animation.addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
    animation.addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
}

void BackgroundGirls::getScared() {
    // Reusing the names danceLeft and danceRight lets the inherited dance carry on unchanged with
    // the new frames.
    addHalves("BG fangirls dissuaded");
    dance();
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<BackgroundGirls>("BackgroundGirls", "SwayingSprite")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<BackgroundGirls>(args.number(0), args.number(1));
        })
        .method("getScared", [](BackgroundGirls& g, const Reflection::Args&) {
            g.getScared();
            return engine::Value();
        });
    return true;
}();

} // namespace
