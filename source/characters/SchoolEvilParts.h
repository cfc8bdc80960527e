#pragma once
// The evil school's moving part: its animated background, drawn six times its size.
#include "characters/StageParts.h"

class SchoolEvilParts : public StageParts {
public:
    void build(StageScenery& scenery) override;
};
