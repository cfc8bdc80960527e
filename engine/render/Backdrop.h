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

    // Copies of a drawn quad stepped along its edges: copy (i, j) lies i steps along the first
    // edge (v1 - v0, times factorA) and j along the second (v3 - v0, times factorB) from the
    // quad itself. The spans of i and j that reach into a camera, and the two steps in camera
    // pixels; false when the edges span no area.
    struct CopySpan {
        double firstA = 0, lastA = 0, firstB = 0, lastB = 0;
        double stepAx = 0, stepAy = 0, stepBx = 0, stepBy = 0;
    };
    static bool copySpan(const DrawQuad& quad, double factorA, double factorB, const Camera& camera, CopySpan& out);
    // The quad moved by i and j steps of a span.
    static DrawQuad copyAt(const DrawQuad& quad, const CopySpan& span, double i, double j);

private:
    static constexpr int kMaxCopies = 4096;
};

} // namespace engine
