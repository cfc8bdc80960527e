// The Sparrow XML atlas reader over a fixed 512 x 256 sheet, and animations built from it.
#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made on the first input and reused by later ones, with the trace hook silenced first.
    static const std::shared_ptr<engine::Graphic> sheet = [] {
        engine::setTraceHook([](const std::string&) {});
        return engine::Graphic::make(512, 256, 0xFFFFFFFF, true);
    }();
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    auto frames = engine::FrameCollection::fromSparrow(sheet, xml, "fuzz.xml");
    // Guards at(0) below, which needs at least one frame.
    if (!frames->empty()) {
        engine::Sprite sprite;
        sprite.setFrames(frames);
        // The prefix comes from the input's own first frame, so "idle0001" gives "idl"; substr
        // also accepts a name shorter than three characters.
        sprite.animation.addByPrefix("any", frames->at(0)->name.substr(0, 3), 24, true);
        sprite.animation.play("any");
        sprite.update(0.5);
        sprite.updateHitbox();
    }
    return 0;
}
