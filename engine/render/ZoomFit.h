#pragma once
// The start-up zoom fit: how large the game area is made so that it fills the window. The
// per-frame placement of that area in the window is the Viewport, included with it.
#include "engine/render/Viewport.h"

namespace engine {

struct ZoomFit {
    double zoom = 1;   // window pixels per game pixel
    int gameWidth = 0; // game area size in game pixels
    int gameHeight = 0;

    // The start-up fit: with zoom -1 the zoom is the smaller of the two window-to-game
    // ratios and the game size is the window size divided by it, rounded up, so the game
    // fills the window. Any other zoom is passed through with the size unchanged. A
    // window or game side that is not positive gives zoom 1 and the unchanged size.
    static ZoomFit fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight, double zoom = -1);
};

} // namespace engine
