/*
 * Collects pointer, wheel and button input and publishes it once per frame in update(). Positions
 * pass from window pixels to game coordinates, then through the camera's zoom to its view, and
 * finally gain its scroll to become world coordinates.
 */
#include "engine/media/Mouse.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"

#include <cmath>

namespace engine {

namespace {
// Can still be null when there is no main camera, so the position methods test the result.
const Camera* mainOr(const Camera* camera) { return camera ? camera : G::camera().get(); }
} // namespace

Mouse::Mouse() : buttons_(2) {}

void Mouse::moveTo(double gameX, double gameY) {
    pendingX_ = gameX;
    pendingY_ = gameY;
}

void Mouse::moveToWindowPixel(double windowX, double windowY) {
    // With offset 100 and scale 2, window pixel 300 becomes (300 - 100) / 2 = 100.
    moveTo((windowX - viewX_) / viewScale_, (windowY - viewY_) / viewScale_);
}

void Mouse::setViewport(double offsetX, double offsetY, double scale) {
    viewX_ = offsetX;
    viewY_ = offsetY;
    // Keeps the divisor above zero.
    viewScale_ = scale > 0 ? scale : 1;
}

Point Mouse::getScreenPosition(const Camera* camera) const {
    camera = mainOr(camera);
    if (!camera) return {screenX, screenY};
    const double zoom = camera->effectiveZoom();
    const double halfW = camera->width / 2.0, halfH = camera->height / 2.0;
    // Zoom is undone about the view centre: for a camera at 0 with width 1280 and zoom 2, 960
    // becomes (960 - 640) / 2 + 640 = 800.
    return {(screenX - camera->x - halfW) / zoom + halfW, (screenY - camera->y - halfH) / zoom + halfH};
}

Point Mouse::getWorldPosition(const Camera* camera) const {
    camera = mainOr(camera);
    const Point view = getScreenPosition(camera);
    if (!camera) return view;
    return {view.x + camera->scroll.x, view.y + camera->scroll.y};
}

bool Mouse::overlaps(const Object& object, const Camera* camera) const {
    camera = mainOr(camera);
    const Point pointer = getScreenPosition(camera);
    const Point at = object.getScreenPosition(camera);
    return Rect(at.x, at.y, object.width, object.height).contains(pointer.x, pointer.y);
}

void Mouse::update() {
    buttons_.update();
    wheel = pendingWheel_;
    pendingWheel_ = 0;
    screenX = pendingX_;
    screenY = pendingY_;
    // Must follow the screen position update, which it reads.
    const Point world = getWorldPosition();
    // floor keeps negative positions consistent: -0.5 becomes -1, where a bare cast would give 0.
    x = static_cast<int>(std::floor(world.x));
    y = static_cast<int>(std::floor(world.y));
}

// Leaves the pointer position as it is.
void Mouse::reset() {
    buttons_.reset();
    wheel = pendingWheel_ = 0;
}

Mouse& Mouse::global() {
    static Mouse mouse;
    return mouse;
}

} // namespace engine
