#pragma once
// The pixel school's moving parts: its trees and petals, and the girls who sway behind the
// singers (scared ones in the songs that scare them).
#include "characters/StageParts.h"

#include <memory>

class BackgroundGirls;

class SchoolParts : public StageParts {
public:
    std::shared_ptr<BackgroundGirls> bgGirls;

    void build(StageScenery& scenery) override;
    void beat(StageHost& host) override;
};
