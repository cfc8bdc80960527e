/*
 * Draws an overlay's background by stretching a single white pixel over the camera view, then
 * draws the members on top.
 */
#include "engine/core/SubState.h"

#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"

namespace engine {

SubState::SubState(ColorValue background) : bgColor(background) {}

SubState::~SubState() = default;

void SubState::close() {
    // Does nothing unless this overlay is the one open on its parent, so a late call cannot close
    // a successor.
    if (parent_ && parent_->subState().get() == this) parent_->closeSubState();
}

void SubState::draw() {
    if (Color::alpha(bgColor) != 0 && Camera::drawing()) {
        if (!background_) {
            background_ = std::make_shared<Sprite>();
            background_->makeGraphic(1, 1, Color::WHITE);
            // Keeps the background fixed while the camera scrolls.
            background_->scrollFactor.set(0, 0);
        }
        const Camera& cam = *Camera::drawing();
        // Cover the whole camera whatever its zoom.
        double z = cam.effectiveZoom();
        background_->scale.set(cam.width / z, cam.height / z);
        background_->origin.set(0, 0);
        // With width 1280 and zoom 2 the visible part is 640 wide, starting at 640 - 320 = 320.
        background_->setPosition(cam.width * 0.5 - cam.width / z * 0.5, cam.height * 0.5 - cam.height / z * 0.5);
        background_->color = bgColor;
        // The tint ignores the colour's alpha byte, so it is set separately.
        background_->alpha = Color::alphaFloat(bgColor);
        background_->cameras = cameras;
        background_->draw();
    }
    State::draw();
}

void SubState::destroy() {
    background_.reset();
    State::destroy();
}

} // namespace engine
