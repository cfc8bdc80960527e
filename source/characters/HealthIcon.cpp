/*
 * Builds a sprite whose animations are the rows of a shared table, one for each character that has
 * icon cells, and plays the one the caller names. The table is gathered from the character records
 * on first use and reused by later icons. Each update places the icon beside its tracked sprite
 * while that sprite lives.
 */
#include "characters/HealthIcon.h"

#include "characters/CharacterRecords.h"
#include "characters/ScriptArgs.h"
#include "frame/Paths.h"

#include "engine/core/Trace.h"

const std::vector<HealthIcon::Row>& HealthIcon::rows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> out;
        for (const CharacterRecord& r : CharacterRecords::all())
            if (!r.iconCells.empty()) out.push_back({r.name(), r.iconCells});
        return out;
    }();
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

    const CharacterRecord* record = CharacterRecords::find(character);
    // This lookup is separate from the animation test above, so a record without cells can still
    // switch smoothing off.
    if (record && record->sharpIcon) antialiasing = false;
    scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
    engine::Sprite::update(elapsed);
    // The weak pointer keeps no sprite alive; once it expires the icon stays put. A sprite at
    // (100, 300), 200 px wide, puts the icon at (310, 270).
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
