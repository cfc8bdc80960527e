/*
 * Builds the city stage and runs its lights and train. The beat handler changes the light every
 * fourth beat, counts the cooldown and may start a train; the frame update then steps the train
 * until its reset makes it ready again. Three flags hold the phase of a pass: trainMoving from
 * start to reset, startedMoving once the sound is far enough, and trainFinishing after the last
 * car.
 */
#include "characters/PhillyParts.h"

#include "characters/Character.h"
#include "characters/StageScenery.h"
#include "frame/Paths.h"
#include "play/StageHost.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

void PhillyParts::build(StageScenery& scenery) {
    scenery.add(scenery.nextPiece()); // sky
    scenery.add(scenery.nextPiece()); // city
    phillyCityLights = std::make_shared<engine::TypedGroup<engine::Sprite>>();
    if (distractions()) scenery.add(phillyCityLights);
    for (const auto& light : scenery.nextPieces(5)) {
        light->visible = false;
        phillyCityLights->add(light);
    }
    scenery.add(scenery.nextPiece()); // behind the train
    phillyTrain = scenery.nextPiece();
    if (distractions()) scenery.add(phillyTrain);
    trainSound = engine::G::sound().load(Paths::sound("train_passes", scenery.library()));
    scenery.add(scenery.nextPiece()); // street
}

void PhillyParts::update(StageHost& host, double elapsed) {
    if (!phillyTrain || !trainMoving) return;
    trainFrameTiming += elapsed;
    if (trainFrameTiming >= 1.0 / 24.0) {
        updateTrainPos(host);
        // At most one step is made per frame and surplus time is dropped: at a steady 60 frames a
        // second the limit of about 0.042 s is passed on each third frame.
        trainFrameTiming = 0;
    }
}

void PhillyParts::beat(StageHost& host) {
    if (!phillyCityLights) return;
    const int beat = host.currentBeat();
    if (distractions()) {
        if (!trainMoving) trainCooldown += 1;
        if (beat % 4 == 0) showRandomLight();
    }
    // The roll is made whatever the distractions say, so the random sequence does not depend on them.
    if (beat % 8 == 4 && engine::G::random().boolean(30) && !trainMoving && trainCooldown > 8 && distractions()) {
        // A start below zero lengthens the wait: the count must reach 9, so the next train needs 9
        // to 13 idle beats first.
        trainCooldown = engine::G::random().integer(-4, 0);
        trainStart();
    }
}

void PhillyParts::showRandomLight() {
    phillyCityLights->forEach([](const std::shared_ptr<engine::Sprite>& light) { light->visible = false; });
    curLight = engine::G::random().integer(0, static_cast<int>(phillyCityLights->length()) - 1);
    if (const auto& light = phillyCityLights->members[static_cast<std::size_t>(curLight)]) light->visible = true;
}

void PhillyParts::trainStart() {
    if (!distractions()) return;
    trainMoving = true;
    if (trainSound && !trainSound->playing()) trainSound->play(true);
}

void PhillyParts::updateTrainPos(StageHost& host) {
    if (!distractions() || !phillyTrain) return;
    if (trainSound && trainSound->time() >= 4700) {
        // The flag stays set until the reset, so the train runs on after the sound has ended.
        startedMoving = true;
        host.speaker().playAnim("hairBlow");
    }
    if (!startedMoving) return;
    phillyTrain->x -= 400;
    // One sprite stands in for all the cars by jumping back: from -1150 it takes three steps to
    // reach -2350, where it jumps again. After the last jump it keeps going, and eight steps
    // later, at -4350, the pass ends.
    if (phillyTrain->x < -2000 && !trainFinishing) {
        phillyTrain->x = -1150;
        trainCars -= 1;
        if (trainCars <= 0) trainFinishing = true;
    }
    if (phillyTrain->x < -4000 && trainFinishing) trainReset(host);
}

void PhillyParts::trainReset(StageHost& host) {
    if (!distractions() || !phillyTrain) return;
    host.speaker().playAnim("hairFall");
    phillyTrain->x = engine::G::width + 200;
    trainMoving = false;
    trainCars = 8;
    trainFinishing = false;
    startedMoving = false;
}
