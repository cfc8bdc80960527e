#pragma once
// A checkerboard sprite: cells of cellWidth x cellHeight in two alternating colours (or rows of
// one colour when alternate is off) over width x height pixels. Its image is one period of the
// pattern, two cells by two, drawn repeated over the area (only the copies a camera shows), so a
// board of any size takes the memory of four cells and never outgrows a texture. A size of 0
// gives an empty sprite of that size rather than failing.
#include "engine/core/Color.h"
#include "engine/core/Sprite.h"

#include <memory>

namespace engine {

class GridOverlay : public Sprite {
public:
    static std::shared_ptr<GridOverlay> create(int cellWidth, int cellHeight, int width = -1, int height = -1,
                                               bool alternate = true, ColorValue color1 = 0xFFE7E6E6,
                                               ColorValue color2 = 0xFFD9D5D5);

    // The board's colour at a pixel of its area; 0 outside it.
    ColorValue colorAt(int px, int py) const;

    void draw() override;

private:
    static constexpr double kMaxCopies = 1 << 16;
    // The board's own size; the hit box (width, height) starts out the same.
    int areaWidth_ = 0;
    int areaHeight_ = 0;
};

} // namespace engine
