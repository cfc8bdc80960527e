// What both atlas fuzz targets do with one input: read it as an atlas over a fixed 512 x 256
// sheet with the given reader, then build, play and step an animation from its first frame.
#pragma once

#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

template <typename ReadAtlas>
int fuzzAtlas(const std::uint8_t* data, std::size_t size, ReadAtlas readAtlas) {
    static const std::shared_ptr<engine::Graphic> sheet = [] {
        engine::setTraceHook([](const std::string&) {});
        return engine::Graphic::make(512, 256, 0xFFFFFFFF, true);
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto frames = readAtlas(sheet, text);
    if (!frames->empty()) {
        engine::Sprite sprite;
        sprite.setFrames(frames);
        sprite.animation.addByPrefix("any", frames->at(0)->name.substr(0, 3), 24, true);
        sprite.animation.play("any");
        sprite.update(0.5);
        sprite.updateHitbox();
    }
    return 0;
}
