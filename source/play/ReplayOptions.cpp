/*
 * Keeps one function-local value, null while no replay is applied and otherwise an object holding
 * three keys. Null doubles as the inactive flag, so find answers null both without a layer and for
 * a key it lacks.
 */
#include "play/ReplayOptions.h"

#include "play/ReplayData.h"

namespace {

engine::Dynamic& layer() {
    static engine::Dynamic values;
    return values;
}

} // namespace

void ReplayOptions::apply(const ReplayData& replay) {
    engine::Dynamic values = engine::Dynamic::object();
    values.set("botplay", engine::Dynamic(true));
    values.set("scrollSpeed", engine::Dynamic(replay.noteSpeed));
    values.set("downscroll", engine::Dynamic(replay.isDownscroll));
    layer() = values;
}

void ReplayOptions::clear() { layer() = engine::Dynamic(); }

bool ReplayOptions::active() { return !layer().isNull(); }

engine::Dynamic ReplayOptions::find(const std::string& key) { return active() ? layer().get(key) : engine::Dynamic(); }
