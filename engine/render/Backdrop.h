#pragma once
// One image repeated edge to edge along x and/or y so that it fills every camera it is
// drawn on, however far it has scrolled. Scroll factors set how it follows the camera;
// spacing leaves a gap between copies. Scale, offset, angle and velocity work as on any
// sprite; all copies share the one image, so they draw as a single batch.
#include "engine/core/Sprite.h"

namespace engine {

class Backdrop : public Sprite {
public:
    Backdrop(const std::shared_ptr<Graphic>& graphic, double scrollX = 1, double scrollY = 1, bool repeatX = true,
             bool repeatY = true, double spaceX = 0, double spaceY = 0);
    Backdrop(const std::string& assetId, double scrollX = 1, double scrollY = 1, bool repeatX = true,
             bool repeatY = true, double spaceX = 0, double spaceY = 0);

    bool repeatX;
    bool repeatY;
    // Gap between copies, in image pixels.
    Point spacing;

    void draw() override;

private:
    static constexpr int kMaxCopies = 4096;
};

} // namespace engine
