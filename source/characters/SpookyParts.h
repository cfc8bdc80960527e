#pragma once
// The haunted house's moving parts: its background and the lightning that strikes now and then,
// spaced by a number of beats that is drawn anew after each strike.
#include "characters/StageParts.h"

#include <memory>

namespace engine {
class Sprite;
}

class SpookyParts : public StageParts {
public:
    std::shared_ptr<engine::Sprite> halloweenBG;
    bool halloweenLevel = false; // set by the building; nothing reads it
    bool isHalloween = false;    // lightning may strike
    int lightningStrikeBeat = 0;
    int lightningOffset = 8; // beats that must pass after a strike

    void build(StageScenery& scenery) override;
    void beat(StageHost& host) override;

    void lightningStrikeShit(StageHost& host);
};
