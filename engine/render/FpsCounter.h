#pragma once
// The frame-rate counter drawn over the game at (10, 3) window pixels: "FPS: " and the
// number of frames shown in the last second. Its colour and visibility can be set; the
// text is rasterised again only when the number or the colour changes.
#include "engine/core/Color.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

class Graphic;
class GlRenderer;

class FpsCounter {
public:
    FpsCounter();

    double x = 10;
    double y = 3;
    bool visible = true;
    // Text colour, 0xRRGGBB (or ARGB; the alpha byte is ignored).
    ColorValue textColor = 0xFFFFFF;

    // Counts one shown frame at `now` seconds (any clock that does not go back).
    void frame(double now);
    // Counts the frames a game has stepped up to frame number `frameNumber` at `now`: when
    // the counter was not drawn for some of them (a window that draws only now and then),
    // the missed frames are spread evenly since the last call, so the rate stays the game's.
    // A frame number already counted counts nothing.
    void steppedTo(long long frameNumber, double now);
    // Frames shown in the second up to the last frame() (0 before any).
    int currentFPS() const { return current_; }
    // "FPS: " + currentFPS().
    std::string text() const;

    // Draws the counter when visible.
    void draw(GlRenderer& renderer);
    // The counter's image as last drawn (null before the first draw).
    const std::shared_ptr<Graphic>& image() const { return image_; }

private:
    static constexpr size_t kCapacity = 4096;
    std::array<double, kCapacity> times_{};
    size_t head_ = 0; // index of the oldest time
    size_t count_ = 0;
    int current_ = 0;
    long long lastFrame_ = -1;
    double lastTime_ = 0;
    std::shared_ptr<Graphic> image_;
    int shownFps_ = -1;
    ColorValue shownColor_ = 0;
};

} // namespace engine
