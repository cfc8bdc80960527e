#pragma once
// Where the game area lands in the window on every frame: the largest size with the game's
// aspect ratio that fits, centred, with bands on the two other sides.
namespace engine {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1; // window pixels per game pixel

    static Viewport letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
};

} // namespace engine
