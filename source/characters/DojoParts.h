#pragma once
// The dojo's moving part: its front layer, where the onion guys come out on the steps of the
// songs with onion moves.
#include "characters/StageParts.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class DojoParts : public StageParts {
public:
    std::shared_ptr<engine::Sprite> dojoFront;

    void build(StageScenery& scenery) override;
    void beat(StageHost& host) override;

    // The front layer's animation on a step of a song with onion moves ("" leaves it as it is).
    static std::string frontAt(const std::string& song, int step, int beat);
};
