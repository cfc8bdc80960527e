#pragma once
// The city's moving part: the backdrop of buildings that scrolls behind the street, at speeds a
// song may change on given beats.
#include "characters/StageParts.h"

#include <memory>

namespace engine {
class Backdrop;
}

class NycParts : public StageParts {
public:
    std::shared_ptr<engine::Backdrop> nycBuildings;

    void build(StageScenery& scenery) override;
    void beat(StageHost& host) override;
};
