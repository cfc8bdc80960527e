#include "engine/media/Mouse.h"

#include <cmath>

namespace engine {

namespace {
constexpr double gameWidth = 1280, gameHeight = 720;
}

Mouse::Mouse() : buttons_(2) {}

void Mouse::moveTo(double gameX, double gameY) {
    pendingX_ = gameX;
    pendingY_ = gameY;
}

void Mouse::moveToWindowPixel(double windowX, double windowY) {
    moveTo((windowX - viewX_) / viewScale_, (windowY - viewY_) / viewScale_);
}

void Mouse::setViewport(double offsetX, double offsetY, double scale) {
    viewX_ = offsetX;
    viewY_ = offsetY;
    viewScale_ = scale > 0 ? scale : 1;
}

void Mouse::setWorldOffset(double scrollX, double scrollY, double zoom) {
    scrollX_ = scrollX;
    scrollY_ = scrollY;
    zoom_ = zoom > 0 ? zoom : 1;
    updateWorld();
}

void Mouse::updateWorld() {
    // A zoomed camera scales about the screen centre.
    x = static_cast<int>(std::floor((screenX - gameWidth / 2) / zoom_ + gameWidth / 2 + scrollX_));
    y = static_cast<int>(std::floor((screenY - gameHeight / 2) / zoom_ + gameHeight / 2 + scrollY_));
}

void Mouse::update() {
    buttons_.update();
    wheel = pendingWheel_;
    pendingWheel_ = 0;
    screenX = pendingX_;
    screenY = pendingY_;
    updateWorld();
}

void Mouse::reset() {
    buttons_.reset();
    wheel = pendingWheel_ = 0;
}

Mouse& Mouse::global() {
    static Mouse mouse;
    return mouse;
}

} // namespace engine
