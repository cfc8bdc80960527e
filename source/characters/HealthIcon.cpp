#include "characters/HealthIcon.h"

#include "characters/ScriptArgs.h"

#include "engine/core/Trace.h"
#include "frame/Paths.h"

namespace {

bool drawnSharp(const std::string& name) {
    return name == "bf-pixel" || name == "gf-pixel" || name == "senpai" || name == "senpai-angry" || name == "spirit";
}

} // namespace

const std::vector<HealthIcon::Row>& HealthIcon::rows() {
    static const std::vector<Row> table = {
        {"bf", {0, 1}},
        {"bf-car", {0, 1}},
        {"bf-christmas", {0, 1}},
        {"bf-pixel", {21, 21}},
        {"spooky", {2, 3}},
        {"pico", {4, 5}},
        {"mom", {6, 7}},
        {"mom-car", {6, 7}},
        {"tankman", {8, 9}},
        {"face", {10, 11}},
        {"dad", {12, 13}},
        {"senpai", {22, 22}},
        {"senpai-angry", {22, 22}},
        {"spirit", {23, 23}},
        {"bf-old", {14, 15}},
        {"gf", {16}},
        {"gf-christmas", {16}},
        {"gf-pixel", {16}},
        {"parents-christmas", {17, 18}},
        {"monster", {19, 20}},
        {"monster-christmas", {19, 20}},
        {"quillop", {24, 25}},
        {"sunny", {32}},
        {"onion", {26, 27}},
        {"mooselini", {28, 29}},
        {"fleaswallow", {30, 31}},
    };
    return table;
}

HealthIcon::HealthIcon(const std::string& character, bool isPlayer) : engine::Sprite(0, 0) {
    loadGraphic(Paths::image("iconGrid"), true, cellSize, cellSize);
    antialiasing = true;
    for (const Row& row : rows()) animation.add(row.name, row.cells, 0, false, isPlayer, false);

    if (animation.exists(character))
        animation.play(character);
    else
        ZQ_TRACE("no health icon for \"" + character + "\"; the first cell is shown");

    if (drawnSharp(character)) antialiasing = false;
    scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
    engine::Sprite::update(elapsed);
    if (const auto tracked = sprTracker.lock()) setPosition(tracked->x + tracked->width + 10, tracked->y - 30);
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<HealthIcon>("HealthIcon", "Sprite")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<HealthIcon>(args.text(0, "bf"), args.flag(1));
        })
        .method("update", [](HealthIcon& icon, const Reflection::Args& a) {
            icon.update(ScriptArgs(a).number(0));
            return engine::Value();
        });
    return true;
}();

} // namespace
