/*
 * Shows the haunted background and, on random beats, strikes lightning that plays thunder, flashes
 * the background and scares the player and the speaker. Each strike stores its beat and a new gap,
 * which the beat handler tests before the next one.
 */
#include "characters/SpookyParts.h"

#include "characters/Character.h"
#include "characters/StageScenery.h"
#include "frame/Paths.h"
#include "play/StageHost.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/media/SoundFrontEnd.h"

void SpookyParts::build(StageScenery& scenery) {
    halloweenLevel = true;
    halloweenBG = scenery.nextPiece();
    halloweenBG->animation.addByPrefix("idle", "halloweem bg0");
    halloweenBG->animation.addByPrefix("lightning", "halloweem bg lightning strike", 24, false);
    halloweenBG->animation.play("idle");
    scenery.add(halloweenBG);
    isHalloween = true;
}

void SpookyParts::beat(StageHost& host) {
    // A strike at beat 20 with a gap of 8 allows the next from beat 29 on. The roll comes before
    // that test, so beats inside the gap use up a random number too.
    if (isHalloween && engine::G::random().boolean(10) && host.currentBeat() > lightningStrikeBeat + lightningOffset &&
        distractions())
        lightningStrikeShit(host);
}

void SpookyParts::lightningStrikeShit(StageHost& host) {
    engine::G::sound().play(Paths::soundRandom("thunder_", 1, 2));
    if (halloweenBG) halloweenBG->animation.play("lightning");
    lightningStrikeBeat = host.currentBeat();
    lightningOffset = engine::G::random().integer(8, 24);
    host.player().playAnim("scared", true);
    host.speaker().playAnim("scared", true);
}
