#pragma once
// The city stage's moving parts: the window lights, one shown at a time, and the train. The
// train waits parked while its cooldown counts beats, starts its sound on a lucky beat, starts
// moving once the sound has played 4.7 s, passes eight cars and parks again.
#include "characters/StageParts.h"

#include "engine/core/TypedGroup.h"

#include <memory>

namespace engine {
class Sound;
class Sprite;
} // namespace engine

class PhillyParts : public StageParts {
public:
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> phillyCityLights;
    std::shared_ptr<engine::Sprite> phillyTrain;
    std::shared_ptr<engine::Sound> trainSound;
    bool trainMoving = false;
    double trainFrameTiming = 0; // seconds gathered toward the next train step
    int trainCars = 8;           // cars still to pass in this train pass
    bool trainFinishing = false;
    int trainCooldown = 0;      // beats counted since the last train
    bool startedMoving = false; // the train has reached the stage
    int curLight = 0;           // index of the city light shown

    void build(StageScenery& scenery) override;
    // Runs the train, one step every 1/24 s of frame time while it moves.
    void update(StageHost& host, double elapsed) override;
    void beat(StageHost& host) override;

    void trainStart();
    // One step of a train pass.
    void updateTrainPos(StageHost& host);
    void trainReset(StageHost& host);

private:
    void showRandomLight();
};
