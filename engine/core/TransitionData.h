#pragma once
// How a screen fades in or out: kind, colour, duration, direction, tile art and the region it
// covers. States carry one for coming in and one for going out; the drawing lives in render.
#include "engine/core/Color.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"

#include <string>

namespace engine {

struct TransitionTileData {
    // Asset id of the tile image; empty for none.
    std::string asset;
    int width = 32;
    int height = 32;
};

struct TransitionData {
    // "fade" or "tiles".
    std::string type = "fade";
    ColorValue color = Color::BLACK;
    double duration = 1;
    Point direction;
    TransitionTileData tileData;
    Rect region{-200, -200, 1680, 1120};
};

} // namespace engine
