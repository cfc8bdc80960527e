#pragma once
// How the game area is fitted into the window: the start-up zoom fit that picks the game
// size, and the letterboxed viewport the game area is scaled into on every frame.
namespace engine {

struct ZoomFit {
    double zoom = 1;     // window pixels per game pixel
    int gameWidth = 0;   // game area size in game pixels
    int gameHeight = 0;

    // The start-up fit: with zoom -1 the zoom is the smaller of the two window-to-game
    // ratios and the game size is the window size divided by it, rounded up, so the game
    // fills the window. Any other zoom is passed through with the size unchanged. A
    // window or game side that is not positive gives zoom 1 and the unchanged size.
    static ZoomFit fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight,
                       double zoom = -1);
};

// Where the game area lands in the window: the largest size with the game's aspect ratio
// that fits, centred (bands on the two other sides).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double scale = 1; // window pixels per game pixel

    static Viewport letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
};

} // namespace engine
