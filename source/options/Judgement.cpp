#include "options/Judgement.h"

#include "frame/Conductor.h"
#include "play/HelperFunctions.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/media/Save.h"

namespace {

// A rating window of k ms at the standard window, scaled to the current one, in whole ms.
std::string windowMs(double k) {
    return engine::numberToText(HelperFunctions::truncateFloat(k * Conductor::timeScale, 0));
}

} // namespace

Judgement::Judgement(std::string description) : ValueOption(std::move(description), "Safe Frames") {}

std::string Judgement::getValue() {
    return "Safe Frames: " + std::to_string(Conductor::safeFrames) + " - SIK: " + windowMs(45) +
        "ms GD: " + windowMs(90) + "ms BD: " + windowMs(135) + "ms SHT: " + windowMs(155) +
        "ms TOTAL: " + engine::numberToText(HelperFunctions::truncateFloat(Conductor::safeZoneOffset, 0)) + "ms";
}

bool Judgement::press() { return true; }

bool Judgement::left() { return step(-1); }

bool Judgement::right() { return step(1); }

bool Judgement::step(int by) {
    // At (or, from a hand-edited save, past) the limit nothing moves.
    if (by < 0 ? Conductor::safeFrames <= minFrames : Conductor::safeFrames >= maxFrames) return false;
    Conductor::safeFrames += by;
    engine::G::save().data.set("frames", Conductor::safeFrames);
    Conductor::recalculateTimings();
    return true;
}
