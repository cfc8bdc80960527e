#pragma once
// The scenery of every stage, layer by layer, at the sizes and places the stage builder
// puts them: the curtained stage, dojo, haunted house, city rooftop, highway, mall and its
// dark twin, market, night city, and the pixel school and its glitching counterpart.
#include <string>
#include <vector>

namespace assetgen {

class StageArt {
public:
    // One writer per stage (each writes all of that stage's pictures below root).
    using Writer = void (*)(const std::string& root);
    static std::vector<Writer> writers();
};

} // namespace assetgen
