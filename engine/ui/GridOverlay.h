#pragma once
// A checkerboard sprite: cells of cellWidth x cellHeight in two alternating colours (or rows of
// one colour when alternate is off) over width x height pixels. A size of 0 gives an empty
// sprite of that size rather than failing.
#include <memory>

#include "engine/core/Color.h"

namespace engine {

class Sprite;

class GridOverlay {
public:
    static std::shared_ptr<Sprite> create(int cellWidth, int cellHeight, int width = -1, int height = -1,
                                          bool alternate = true, ColorValue color1 = 0xFFE7E6E6,
                                          ColorValue color2 = 0xFFD9D5D5);
};

} // namespace engine
