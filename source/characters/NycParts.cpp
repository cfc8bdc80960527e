/*
 * Builds the city with a scrolling backdrop between the city pictures and the car, then changes
 * the scroll speed on the beats listed for the playing song.
 */
#include "characters/NycParts.h"

#include "characters/StageScenery.h"
#include "frame/Paths.h"
#include "play/SongRecords.h"
#include "play/StageHost.h"

#include "engine/render/Backdrop.h"

void NycParts::build(StageScenery& scenery) {
    scenery.add(scenery.nextPiece()); // sky
    scenery.add(scenery.nextPiece()); // city, near
    scenery.add(scenery.nextPiece()); // city, far
    nycBuildings = std::make_shared<engine::Backdrop>(Paths::image("nyc/buildings"), 0, 0, true, false);
    StageScenery::fitWidth(*nycBuildings, nycBuildings->width * 1.2);
    nycBuildings->screenCenter();
    scenery.add(nycBuildings);
    nycBuildings->offset.x -= 10000;
    nycBuildings->offset.y += 10;
    nycBuildings->velocity.x = 900;
    scenery.add(scenery.nextPiece()); // car
}

void NycParts::beat(StageHost& host) {
    if (!nycBuildings) return;
    // Only an exact beat matches, and the new speed holds until another row matches. If two rows
    // share a beat, the later one wins.
    for (const BackdropSpeed& change : SongRecords::of(host.playingSong()).backdropSpeeds)
        if (host.currentBeat() == change.beat) nycBuildings->velocity.x = change.velocity;
}
