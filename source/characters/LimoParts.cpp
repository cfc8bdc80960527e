/*
 * Builds the limousine stage in layers and sends a car across it on random beats. The first build
 * call reads all the scenery rows in order, but keeps the front limo and the car for the later
 * calls, which puts them in front of what was added before. A pass clears the ready flag, and a
 * timer sets it again through the reset.
 */
#include "characters/LimoParts.h"

#include "characters/BackgroundDancer.h"
#include "characters/StageScenery.h"
#include "frame/Paths.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Timer.h"
#include "engine/media/SoundFrontEnd.h"

LimoParts::~LimoParts() {
    // The timer's callback holds a bare this, so a pending one must not outlive the object.
    if (carTimer_) carTimer_->cancel();
}

void LimoParts::build(StageScenery& scenery) {
    scenery.add(scenery.nextPiece()); // sunset
    auto bgLimo = scenery.nextPiece();
    bgLimo->animation.addByPrefix("drive", "background limo pink", 24);
    bgLimo->animation.play("drive");
    scenery.add(bgLimo);
    if (distractions()) {
        grpLimoDancers = std::make_shared<engine::TypedGroup<BackgroundDancer>>();
        scenery.add(grpLimoDancers);
        // The dancers stand 370 px apart: x is 130, 500, 870, 1240 and 1610.
        for (int i = 0; i < 5; ++i) {
            auto dancer = std::make_shared<BackgroundDancer>(130 + 370 * i, bgLimo->y - 400);
            dancer->scrollFactor = {0.4, 0.4};
            grpLimoDancers->add(dancer);
        }
    }
    limo = scenery.nextPiece();
    limo->animation.addByPrefix("drive", "Limo stage", 24);
    limo->animation.play("drive");
    fastCar = scenery.nextPiece();
}

void LimoParts::buildBehindSpeaker(StageScenery& scenery) {
    if (!distractions()) return;
    resetFastCar();
    scenery.add(fastCar);
}

void LimoParts::buildBeforeSingers(StageScenery& scenery) {
    if (limo) scenery.add(limo);
}

void LimoParts::beat(StageHost&) {
    if (!distractions() || !fastCar) return;
    // The group is null when distractions were off during build and were switched on later.
    if (grpLimoDancers) grpLimoDancers->forEach([](const std::shared_ptr<BackgroundDancer>& d) { d->dance(); });
    // The roll comes before the flag, so it uses up a random number even while the car is passing.
    if (engine::G::random().boolean(10) && fastCarCanDrive) fastCarDrive();
}

void LimoParts::fastCarDrive() {
    if (!distractions() || !fastCar) return;
    // The car's speed is a distance per frame turned into one per second; a frame without
    // elapsed time cannot give a speed, so the pass waits for a later beat.
    if (!(engine::G::elapsed > 0)) return;
    engine::G::sound().play(Paths::soundRandom("carPass", 0, 1), 0.7f);
    // A draw of 200 at 1/60 s per frame gives 200 * 60 * 3 = 36000 px per second.
    fastCar->velocity.x = engine::G::random().integer(170, 220) / engine::G::elapsed * 3;
    fastCarCanDrive = false;
    if (carTimer_) carTimer_->cancel();
    carTimer_ = engine::Timer::start(2, [this](engine::Timer&) { resetFastCar(); });
}

void LimoParts::resetFastCar() {
    if (!distractions() || !fastCar) return;
    fastCar->x = -12600;
    fastCar->y = engine::G::random().integer(140, 250);
    fastCar->velocity.x = 0;
    fastCarCanDrive = true;
}
