#pragma once
// The mall's moving parts: the two crowds that bop on every beat and the frightened extra.
#include "characters/StageParts.h"

#include <memory>

namespace engine {
class Sprite;
}

class MallParts : public StageParts {
public:
    std::shared_ptr<engine::Sprite> upperBoppers;
    std::shared_ptr<engine::Sprite> bottomBoppers;
    std::shared_ptr<engine::Sprite> santa;

    void build(StageScenery& scenery) override;
    void beat(StageHost& host) override;
};
