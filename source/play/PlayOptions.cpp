/*
 * Each getter goes through one lookup that asks the replay's values first and falls back to the
 * save. The value is converted on every call and nothing is cached here. hasScrollSpeed tests for
 * null instead, which tells a stored 0 from a key that was never written.
 */
#include "play/PlayOptions.h"

#include "play/ReplayOptions.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

namespace {

// A replay being played back lays its own values over some keys.
engine::Dynamic key(const char* name) {
    engine::Dynamic replayValue = ReplayOptions::find(name);
    return replayValue.isNull() ? engine::G::save().data.get(name) : replayValue;
}

} // namespace

bool PlayOptions::botplay() { return key("botplay").asBool(); }

bool PlayOptions::npsDisplay() { return key("npsDisplay").asBool(); }

bool PlayOptions::downscroll() { return key("downscroll").asBool(); }

double PlayOptions::scrollSpeed() { return key("scrollSpeed").asNumber(); }

bool PlayOptions::hasScrollSpeed() { return !key("scrollSpeed").isNull(); }

int PlayOptions::accuracyMod() { return key("accuracyMod").asInt(); }

bool PlayOptions::changedHit() { return key("changedHit").asBool(); }

double PlayOptions::changedHitX() { return key("changedHitX").asNumber(); }

double PlayOptions::changedHitY() { return key("changedHitY").asNumber(); }
