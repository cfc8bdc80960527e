/*
 * Loads the character atlas and, for a known entry name, adds two looping animations through
 * anim(), which Reflection also exposes so that more can be added by name.
 */
#include "menus/SelectSprite.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"

#include "engine/core/Reflection.h"

SelectSprite::SelectSprite(double x, double y, const std::string& entry) : engine::Sprite(x, y) {
    // The frames must be set before anim() is called, because addByPrefix() searches the frames
    // the sprite has at that moment.
    setFrames(Paths::getSparrowAtlas("charMenu"));
    antialiasing = true;
    if (entry == "BOYFRIEND") {
        anim("idle", "bf idle");
        anim("cheer", "bf hey");
    } else if (entry == "QUILLOP") {
        anim("idle", "Quillop idle");
        anim("cheer", "Quillop HEY");
    }
}

void SelectSprite::anim(const std::string& name, const std::string& prefix) {
    animation.addByPrefix(name, prefix, 24, true);
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    Reflection::declare<SelectSprite>("SelectSprite")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            // Arguments are read by position: x, y, then the entry name.
            return std::make_shared<SelectSprite>(args.number(0), args.number(1), args.text(2));
        })
        .field("selected", &SelectSprite::selected)
        .method("anim", [](SelectSprite& s, const Reflection::Args& a) {
            const ScriptArgs args(a);
            s.anim(args.text(0), args.text(1));
            return Value();
        });
    return true;
}();

} // namespace
