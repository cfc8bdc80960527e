#pragma once
// One frame of an image: a named region of the image and where it sits inside the full
// (untrimmed) frame. A trimmed frame has its transparent border cut away in the image and is
// restored to `sourceWidth` x `sourceHeight` with the region placed at `offset`.
// A rotated frame is stored in the image turned a quarter turn clockwise: its `region` has
// width and height swapped, and it is drawn turned back.
#include "engine/core/Point.h"
#include "engine/core/Rect.h"

#include <string>

namespace engine {

struct Frame {
    std::string name;
    // The pixels in the image, as stored.
    Rect region;
    bool rotated = false;
    // Top-left of the visible (unrotated) region inside the full frame.
    Point offset;
    // Full frame size (frameWidth, frameHeight).
    double sourceWidth = 0;
    double sourceHeight = 0;

    // Size of the visible region once turned upright.
    double uprightWidth() const { return rotated ? region.height : region.width; }
    double uprightHeight() const { return rotated ? region.width : region.height; }
};

} // namespace engine
