/*
 * Adds the record's remaining rows unchanged for plain stages, and reads the distractions switch
 * afresh on each call.
 */
#include "characters/StageParts.h"

#include "characters/StageScenery.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/media/Save.h"

void StageParts::build(StageScenery& scenery) {
    while (scenery.rowsLeft()) scenery.add(scenery.nextPiece());
}

bool StageParts::distractions() { return engine::G::save().data.get("distractions").asBool(); }
