/*
 * Keeps the tempo figures and turns song positions into steps. A chart's sections pass through
 * TempoWalk, whose list becomes bpmChangeMap; stepAt then combines that map with the stepCrochet
 * that changeBPM last set. The hit window is separate state, derived from the saved frame count.
 */
#include "frame/Conductor.h"

#include "frame/TolvanEngineData.h"

#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// floor() to an int that never overflows; a position that is not a number counts as step 0.
int floorToInt(double value) {
    if (std::isnan(value)) return 0;
    const double floored = std::floor(value);
    // The limits are tested before the cast, since converting a double outside the int range is
    // undefined.
    if (floored >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (floored <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(floored);
}

} // namespace

void Conductor::setSafeFrames(int frames) {
    safeFrames = frames;
    // With 10 frames, 10 / 60 * 1000 is 166.67, floored to 166, which gives a timeScale of 1.
    safeZoneOffset = std::floor(static_cast<double>(safeFrames) / 60.0 * 1000.0);
    timeScale = safeZoneOffset / 166.0;
}

void Conductor::changeBPM(double newBpm) {
    bpm = newBpm;
    crochet = 60.0 / bpm * 1000.0;
    stepCrochet = crochet / 4.0;
}

void Conductor::TempoWalk::section(bool changesBpm, double sectionBpm, int lengthInSteps) {
    // The change is recorded before the section's length is added, so it marks the section's
    // start. After two 16-step sections at 100 bpm, a section changing to 200 yields stepTime 32
    // and songTime 4800. A change to the tempo already in force adds no entry.
    if (changesBpm && sectionBpm != bpm_) {
        bpm_ = sectionBpm;
        changes_.push_back({steps_, time_, bpm_});
    }
    // Counted in 64 bits and held at the int range: a chart may be long and its sections odd.
    steps_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(steps_) + lengthInSteps,
                                                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    time_ += (60.0 / bpm_) * 1000.0 / 4.0 * lengthInSteps;
}

void Conductor::setBpmChangeMap(std::vector<BpmChange> changes) {
    bpmChangeMap = std::move(changes);
    ZQ_TRACE("new BPM map BUDDY " + mapText());
}

std::string Conductor::mapText() {
    std::string text = "[";
    for (const BpmChange& change : bpmChangeMap) {
        // A size above 1 means an entry already follows the bracket.
        if (text.size() > 1) text += ", ";
        text += "{stepTime: " + std::to_string(change.stepTime) +
            ", songTime: " + engine::numberToText(change.songTime) + ", bpm: " + engine::numberToText(change.bpm) + "}";
    }
    return text + "]";
}

int Conductor::stepAt(double position, bool strictlyPast) {
    // Before the first change the reference stays at step 0 and time 0.
    BpmChange reference;
    for (const BpmChange& change : bpmChangeMap) {
        // There is no early exit: a later match replaces an earlier one, so the map has to be in
        // song order.
        if (strictlyPast ? position > change.songTime : position >= change.songTime) reference = change;
    }
    // With a change at step 32 and 4800 ms and a stepCrochet of 75, position 5100 gives 32 + 300 /
    // 75 = step 36. The tempo stored in the change is not used, so changeBPM must have been called
    // for it.
    return floorToInt(reference.stepTime + (position - reference.songTime) / stepCrochet);
}

void Conductor::recalculateTimings() {
    int frames = engine::G::save().data.get("frames").asInt();
    if (frames <= 0) {
        // No hit window at all would make every note unhittable.
        static bool traced = false;
        if (!traced) {
            traced = true;
            ZQ_TRACE("the save key \"frames\" (" + std::to_string(frames) + ") is not above 0; using " +
                     std::to_string(TolvanEngineData::defaultFrames));
        }
        frames = TolvanEngineData::defaultFrames;
    }
    setSafeFrames(frames);
}
