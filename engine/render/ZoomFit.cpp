/*
 * Picks a zoom and the game size that goes with it; a zoom of -1 asks for one fitted to the
 * window.
 */
#include "engine/render/ZoomFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ZoomFit ZoomFit::fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight, double zoom) {
    if (zoom != -1) return {zoom, gameWidth, gameHeight};
    if (windowWidth <= 0 || windowHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return {1, gameWidth, gameHeight};
    const double ratioX = double(windowWidth) / gameWidth;
    const double ratioY = double(windowHeight) / gameHeight;
    const double fitted = std::min(ratioX, ratioY);
    // A 1280x960 window and a 640x360 game fit at 2, so the game size becomes 640x480.
    return {fitted, int(std::ceil(windowWidth / fitted)), int(std::ceil(windowHeight / fitted))};
}

} // namespace engine
