/*
 * Builds the dojo's three layers and, on a beat, lets the song's onion windows choose the front
 * layer's animation.
 */
#include "characters/DojoParts.h"

#include "characters/StageScenery.h"
#include "play/SongRecords.h"
#include "play/StageHost.h"

#include "engine/core/Sprite.h"

#include <algorithm>

void DojoParts::build(StageScenery& scenery) {
    // Each nextPiece call takes the following piece, so the order of these calls decides which one
    // becomes dojoFront.
    scenery.add(scenery.nextPiece()); // sunset
    scenery.add(scenery.nextPiece()); // back wall
    dojoFront = scenery.nextPiece();
    dojoFront->animation.addByPrefix("idle", "idle");
    // Named after what the beat plays, so the onion guys do show up.
    dojoFront->animation.addByPrefix("onions", "onions", 24, false);
    dojoFront->animation.play("idle");
    scenery.add(dojoFront);
}

void DojoParts::beat(StageHost& host) {
    if (!dojoFront || SongRecords::of(host.playingSong()).onions.empty()) return;
    const std::string move = frontAt(host.playingSong(), host.currentStep(), host.currentBeat());
    if (!move.empty()) dojoFront->animation.play(move);
}

std::string DojoParts::frontAt(const std::string& song, int step, int beat) {
    const auto& onions = SongRecords::of(song).onions;
    // Windows win over the idle reset: step 16 inside one gives "onions", outside it "idle", and
    // step 18 outside gives "", so the current animation carries on.
    if (std::any_of(onions.begin(), onions.end(), [&](const OnionWindow& w) { return w.holds(step, beat); }))
        return "onions";
    return step % 8 == 0 ? "idle" : "";
}
