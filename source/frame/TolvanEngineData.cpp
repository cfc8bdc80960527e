/*
 * Completes the save object first and applies it second. The default tables and the moved-rating
 * group write only where an entry is missing, then the later steps read values back from that same
 * object, so moving one of them above the fill could hand it a null. A value the player already
 * stored survives, apart from a frame-rate cap outside the allowed range.
 */
#include "frame/TolvanEngineData.h"

#include "frame/Conductor.h"
#include "frame/KeyBinds.h"
#include "frame/Main.h"
#include "frame/PlayerSettings.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

namespace {

struct OptionDefault {
    const char* key;
    engine::Dynamic value;
};

// In the order they are filled; the moved-rating group (changedHit) is filled on its own.
const OptionDefault optionsBeforeHit[] = {
    {"newInput", true}, {"downscroll", false},   {"dfjk", false}, {"accuracyDisplay", true},
    {"offset", 0},      {"songPosition", false}, {"fps", false},
};
const OptionDefault optionsBeforeCap[] = {
    {"fpsRain", false},
    {"fpsCap", TolvanEngineData::defaultFpsCap},
};
const OptionDefault optionsAfterCap[] = {
    {"scrollSpeed", 1},     {"npsDisplay", false}, {"frames", TolvanEngineData::defaultFrames},
    {"accuracyMod", 1},     {"watermark", true},   {"ghost", true},
    {"distractions", true}, {"flashing", true},    {"resetButton", false},
    {"botplay", false},     {"cpuStrums", false},  {"strumline", false},
    {"customStrumLine", 0},
};

// Missing means null here: a stored false or 0 counts as set and is kept, so a second run changes
// nothing.
void fillMissing(engine::Dynamic& data, const OptionDefault& option) {
    if (data.get(option.key).isNull()) data.set(option.key, option.value);
}

// A cap outside the range the options can set (or not a number) starts at the default.
void clampFpsCap(engine::Dynamic& data) {
    const engine::Dynamic cap = data.get("fpsCap");
    const double value = cap.asNumber(-1);
    // Something that is not a number reads as -1 and fails the lower test. Both bounds are
    // themselves allowed: 60 and 290 stay, 59 and 300 become 120.
    if (value > TolvanEngineData::maxFpsCap || value < TolvanEngineData::minFpsCap)
        data.set("fpsCap", TolvanEngineData::defaultFpsCap);
}

} // namespace

void TolvanEngineData::initSave() {
    engine::Dynamic& data = engine::G::save().data;
    for (const OptionDefault& option : optionsBeforeHit) fillMissing(data, option);
    // The flag speaks for its whole group: when it is null, both coordinates go back to -1 with
    // it, even if one of them was stored.
    if (data.get("changedHit").isNull()) {
        data.set("changedHitX", -1);
        data.set("changedHitY", -1);
        data.set("changedHit", false);
    }
    for (const OptionDefault& option : optionsBeforeCap) fillMissing(data, option);
    // Has to follow the loop above, which gives a missing cap its default before the range is
    // checked.
    clampFpsCap(data);
    for (const OptionDefault& option : optionsAfterCap) fillMissing(data, option);

    Conductor::recalculateTimings();
    if (PlayerSettings::player1) {
        PlayerSettings::player1->controls->loadKeyBinds();
    } else {
        ZQ_TRACE("no player 1 yet; key bindings are loaded when it is created");
    }
    KeyBinds::keyCheck();
    Main::watermarks = data.get("watermark").asBool();
    // The watermark flag is static and is set either way; the cap and the counter need a root
    // object and are passed over without one.
    if (Main* root = Main::root()) {
        root->setFPSCap(data.get("fpsCap").asNumber());
        root->toggleFPS(data.get("fps").asBool());
    }
}
