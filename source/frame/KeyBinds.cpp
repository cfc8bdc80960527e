/*
 * Fills or resets the saved key names from one table, so both paths share the same keys and
 * defaults.
 */
#include "frame/KeyBinds.h"

#include "frame/PlayerSettings.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

namespace {

struct KeyName {
    const char* saveKey;
    const char* defaultName;
    const char* missingTrace;
};

constexpr KeyName keyNames[] = {
    {"upBind", "W", "No UP"},       {"downBind", "S", "No DOWN"}, {"leftBind", "A", "No LEFT"},
    {"rightBind", "D", "No RIGHT"}, {"killBind", "R", "No KILL"},
};

} // namespace

void KeyBinds::keyCheck() {
    engine::Dynamic& data = engine::G::save().data;
    for (const KeyName& name : keyNames) {
        // Any value other than null counts as set, so the player's own choices stay.
        if (!data.get(name.saveKey).isNull()) continue;
        data.set(name.saveKey, name.defaultName);
        ZQ_TRACE(name.missingTrace);
    }
}

void KeyBinds::resetBinds() {
    engine::Dynamic& data = engine::G::save().data;
    for (const KeyName& name : keyNames) data.set(name.saveKey, name.defaultName);
    // The names must be stored before this call, because the bindings are built from them. Player
    // 1 may not exist yet.
    if (PlayerSettings::player1) PlayerSettings::player1->controls->loadKeyBinds();
}
