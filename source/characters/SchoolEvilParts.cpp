/*
 * Turns one scenery row into a running background animation, scaled by six on both axes.
 */
#include "characters/SchoolEvilParts.h"

#include "characters/StageScenery.h"

#include "engine/core/Sprite.h"

void SchoolEvilParts::build(StageScenery& scenery) {
    auto bg = scenery.nextPiece();
    bg->animation.addByPrefix("idle", "background 2", 24);
    bg->animation.play("idle");
    bg->scale = {6, 6};
    scenery.add(bg);
}
