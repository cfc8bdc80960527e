/*
 * Draws one graphic many times so that it covers the camera along the repeating axes. The quad for
 * the sprite itself is built first, copySpan then measures the camera in steps from that quad, and
 * draw rounds the result to whole copies which copyAt places. Steps follow the quad's own edges,
 * so a rotated backdrop tiles along its rotated axes.
 */
#include "engine/render/Backdrop.h"

#include "engine/core/Camera.h"
#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Backdrop::Backdrop(const std::shared_ptr<Graphic>& graphic, double scrollX, double scrollY, bool repeatX_,
                   bool repeatY_, double spaceX, double spaceY)
    : repeatX(repeatX_), repeatY(repeatY_), spacing(spaceX, spaceY) {
    loadGraphic(graphic);
    scrollFactor.set(scrollX, scrollY);
}

Backdrop::Backdrop(const std::string& assetId, double scrollX, double scrollY, bool repeatX_, bool repeatY_,
                   double spaceX, double spaceY)
    : repeatX(repeatX_), repeatY(repeatY_), spacing(spaceX, spaceY) {
    loadGraphic(assetId);
    scrollFactor.set(scrollX, scrollY);
}

bool Backdrop::copySpan(const DrawQuad& quad, double factorA, double factorB, const Camera& camera, CopySpan& out) {
    const auto& v = quad.vertices;
    // Step A runs along the edge from vertex 0 to 1 and step B from 0 to 3, each stretched by its
    // factor. A 100 wide frame with spacing 20 has factor 1.2.
    const double ax = (v[1].x - v[0].x) * factorA, ay = (v[1].y - v[0].y) * factorA;
    const double bx = (v[3].x - v[0].x) * factorB, by = (v[3].y - v[0].y) * factorB;
    const double det = ax * by - ay * bx;
    // A quad squashed to a line or point has no usable steps; out is left as it was.
    if (std::abs(det) < 1e-9) return false;
    // Each corner of the camera in copy steps from the quad itself.
    const double corners[4][2] = {
        {0, 0}, {double(camera.width), 0}, {0, double(camera.height)}, {double(camera.width), double(camera.height)}};
    for (int i = 0; i < 4; ++i) {
        const double px = corners[i][0] - v[0].x, py = corners[i][1] - v[0].y;
        // Solves p = a * stepA + b * stepB. For an upright quad at x 100 with a step of 50 and a
        // camera 320 wide, a runs from -2 to 4.4.
        const double a = (px * by - py * bx) / det;
        const double b = (ax * py - ay * px) / det;
        out.firstA = i == 0 ? a : std::min(out.firstA, a);
        out.lastA = i == 0 ? a : std::max(out.lastA, a);
        out.firstB = i == 0 ? b : std::min(out.firstB, b);
        out.lastB = i == 0 ? b : std::max(out.lastB, b);
    }
    out.stepAx = ax;
    out.stepAy = ay;
    out.stepBx = bx;
    out.stepBy = by;
    return true;
}

DrawQuad Backdrop::copyAt(const DrawQuad& quad, const CopySpan& span, double i, double j) {
    DrawQuad copy = quad;
    // Offsets are worked out from the original quad each time, so rounding to float does not add
    // up from copy to copy.
    const float dx = float(i * span.stepAx + j * span.stepBx), dy = float(i * span.stepAy + j * span.stepBy);
    for (size_t k = 0; k < 4; ++k) {
        copy.vertices[k].x = quad.vertices[k].x + dx;
        copy.vertices[k].y = quad.vertices[k].y + dy;
    }
    return copy;
}

void Backdrop::draw() {
    Renderer* renderer = Renderer::current();
    const Camera* camera = Camera::drawing();
    if (!renderer || !camera || !onDrawingCamera()) return;
    DrawQuad base;
    if (!buildQuad(*camera, base) || frameWidth <= 0 || frameHeight <= 0) return;

    // One copy further along an axis is one edge plus the spacing.
    CopySpan span;
    if (!copySpan(base, (frameWidth + spacing.x) / frameWidth, (frameHeight + spacing.y) / frameHeight, *camera, span))
        return;
    // Copy steps stay doubles until the count is known to be small: a place or scale that is
    // not a finite number (a script's doing) draws nothing instead of overflowing an int.
    const double firstA = repeatX ? std::floor(span.firstA) - 1 : 0, firstB = repeatY ? std::floor(span.firstB) - 1 : 0;
    // Continuing that example, firstA is floor(-2) - 1 = -3 and the count is 5 + 3 + 1 = 9, for
    // copies -3 to 5. An axis that does not repeat gets just copy 0.
    const double countA = repeatX ? std::ceil(span.lastA) - firstA + 1 : 1,
                 countB = repeatY ? std::ceil(span.lastB) - firstB + 1 : 1;
    // Written as a negated <= so that a NaN count, for which every comparison is false, returns
    // here too.
    if (!(countA * countB <= kMaxCopies)) return;

    for (int j = 0; j < int(countB); ++j)
        for (int i = 0; i < int(countA); ++i) renderer->drawQuad(copyAt(base, span, firstA + i, firstB + j));
}

} // namespace engine
