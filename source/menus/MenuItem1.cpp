/*
 * Reuses the base item's gliding and flashing, and changes just the image number it passes on:
 * week 0 loads "storymenu/week1".
 */
#include "menus/MenuItem1.h"

#include "characters/ScriptArgs.h"

#include "engine/core/Reflection.h"

MenuItem1::MenuItem1(double x, double y, int weekNum) : MenuItem(x, y, weekNum, weekNum + 1) {}

namespace {

const bool declared = [] {
    using engine::Reflection;
    // The suffixed names are bound to the inherited members, so setting targetY1 moves the place
    // that update glides to.
    Reflection::declare<MenuItem1>("MenuItem1", "MenuItem")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<MenuItem1>(args.number(0), args.number(1), args.integer(2));
        })
        .field("targetY1", &MenuItem1::targetY)
        .field("week1", &MenuItem1::week)
        .field("flashingInt1", &MenuItem1::flashingInt);
    return true;
}();

} // namespace
