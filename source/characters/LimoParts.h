#pragma once
// The limousine's moving parts: the background limo with its dancers, the limo the singers stand
// on, and the car that passes now and then and is ready again two seconds later.
#include "characters/StageParts.h"

#include "engine/core/TypedGroup.h"

#include <memory>

namespace engine {
class Sprite;
class Timer;
} // namespace engine
class BackgroundDancer;

class LimoParts : public StageParts {
public:
    ~LimoParts() override;

    std::shared_ptr<engine::Sprite> limo;
    std::shared_ptr<engine::TypedGroup<BackgroundDancer>> grpLimoDancers; // only with distractions
    std::shared_ptr<engine::Sprite> fastCar;
    bool fastCarCanDrive = true;

    void build(StageScenery& scenery) override;
    void buildBehindSpeaker(StageScenery& scenery) override;
    void buildBeforeSingers(StageScenery& scenery) override;
    void beat(StageHost& host) override;

    void fastCarDrive();
    void resetFastCar();

private:
    std::shared_ptr<engine::Timer> carTimer_;
};
