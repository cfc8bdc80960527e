/*
 * Stacks the mall's scenery from back to front and restarts the three animated pieces on each beat
 * while distractions are on. Their rows are read even with distractions off, because skipping one
 * would hand its row to the next piece.
 */
#include "characters/MallParts.h"

#include "characters/StageScenery.h"

#include "engine/core/Sprite.h"

void MallParts::build(StageScenery& scenery) {
    scenery.add(scenery.nextPiece()); // walls
    upperBoppers = scenery.nextPiece();
    upperBoppers->animation.addByPrefix("bop", "Upper Crowd Bob", 24, false);
    if (distractions()) scenery.add(upperBoppers);
    scenery.add(scenery.nextPiece()); // escalator
    scenery.add(scenery.nextPiece()); // tree
    bottomBoppers = scenery.nextPiece();
    bottomBoppers->animation.addByPrefix("bop", "Bottom Level Boppers", 24, false);
    if (distractions()) scenery.add(bottomBoppers);
    scenery.add(scenery.nextPiece()); // snow
    santa = scenery.nextPiece();
    santa->animation.addByPrefix("idle", "santa idle in fear", 24, false);
    if (distractions()) scenery.add(santa);
}

void MallParts::beat(StageHost&) {
    // Build sets all three sprites, so testing the first stands for the others.
    if (!distractions() || !upperBoppers) return;
    upperBoppers->animation.play("bop", true);
    bottomBoppers->animation.play("bop", true);
    santa->animation.play("idle", true);
}
