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

void Backdrop::draw() {
    Renderer* renderer = Renderer::current();
    const Camera* camera = Camera::drawing();
    if (!renderer || !camera || !onDrawingCamera()) return;
    DrawQuad base;
    if (!buildQuad(*camera, base) || frameWidth <= 0 || frameHeight <= 0) return;

    // The quad's edges are the image's axes in camera pixels (zoom and angle included); one
    // copy further along an axis is one edge plus the spacing.
    const auto& v = base.vertices;
    const double ax = (v[1].x - v[0].x) * (frameWidth + spacing.x) / frameWidth;
    const double ay = (v[1].y - v[0].y) * (frameWidth + spacing.x) / frameWidth;
    const double bx = (v[3].x - v[0].x) * (frameHeight + spacing.y) / frameHeight;
    const double by = (v[3].y - v[0].y) * (frameHeight + spacing.y) / frameHeight;
    const double det = ax * by - ay * bx;
    if (std::abs(det) < 1e-9) return;

    // Copies needed: express each corner of the camera in copy steps from the first copy.
    double loA = 0, hiA = 0, loB = 0, hiB = 0;
    const double corners[4][2] = {{0, 0},
                                  {double(camera->width), 0},
                                  {0, double(camera->height)},
                                  {double(camera->width), double(camera->height)}};
    for (int i = 0; i < 4; ++i) {
        const double px = corners[i][0] - v[0].x, py = corners[i][1] - v[0].y;
        const double a = (px * by - py * bx) / det;
        const double b = (ax * py - ay * px) / det;
        if (i == 0) {
            loA = hiA = a;
            loB = hiB = b;
        }
        loA = std::min(loA, a);
        hiA = std::max(hiA, a);
        loB = std::min(loB, b);
        hiB = std::max(hiB, b);
    }
    // Copy steps stay doubles until the count is known to be small: a place or scale that is
    // not a finite number (a script's doing) draws nothing instead of overflowing an int.
    const double firstA = repeatX ? std::floor(loA) - 1 : 0, firstB = repeatY ? std::floor(loB) - 1 : 0;
    const double countA = repeatX ? std::ceil(hiA) - firstA + 1 : 1, countB = repeatY ? std::ceil(hiB) - firstB + 1 : 1;
    if (!(countA * countB <= kMaxCopies)) return;

    DrawQuad copy = base;
    for (int j = 0; j < int(countB); ++j) {
        for (int i = 0; i < int(countA); ++i) {
            const double stepA = firstA + i, stepB = firstB + j;
            const float dx = float(stepA * ax + stepB * bx), dy = float(stepA * ay + stepB * by);
            for (size_t k = 0; k < 4; ++k) {
                copy.vertices[k].x = base.vertices[k].x + dx;
                copy.vertices[k].y = base.vertices[k].y + dy;
            }
            renderer->drawQuad(copy);
        }
    }
}

} // namespace engine
