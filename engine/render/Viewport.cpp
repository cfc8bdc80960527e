/*
 * Scales the game area by the tighter axis and centres it in whole pixels.
 */
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || gameWidth <= 0 || gameHeight <= 0)
        return {0, 0, std::max(windowWidth, 0), std::max(windowHeight, 0), 1};
    // A 1280x960 window and a 640x360 game give min(2, 2.67) = 2, so 1280x720 at y = 120.
    const double scale = std::min(double(windowWidth) / gameWidth, double(windowHeight) / gameHeight);
    const int width = int(std::lround(gameWidth * scale));
    const int height = int(std::lround(gameHeight * scale));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height, scale};
}

} // namespace engine
