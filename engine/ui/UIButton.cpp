/*
 * Draws a push button and turns a mouse press and release into one click. update() arms the button
 * when a press lands on it and calls click() if the release is over it too; click() runs onClick
 * before raising the event.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/G.h"
#include "engine/media/Mouse.h"
#include "engine/render/Text.h"
#include "engine/ui/UIEvents.h"

namespace engine {

UIButton::UIButton(double x, double y, const std::string& label, std::function<void()> onClick, int width, int height)
    : SpriteGroup(x, y), onClick(std::move(onClick)) {
    face_ = std::make_shared<Sprite>(0, 0);
    face_->makeGraphic(width, height, 0xFFFFFFFF);
    add(face_);
    auto edge = std::make_shared<Sprite>(0, height - 2);
    edge->makeGraphic(width, 2, 0xFF7A7A7A);
    add(edge);
    label_ = std::make_shared<Text>(0, 0, width, label, 8);
    label_->setAlignment(TextAlign::Center);
    label_->color = 0xFF202020;
    label_->y = (height - label_->height) / 2;
    add(label_);
}

void UIButton::click() {
    if (onClick) onClick();
    if (reportsClicks) UIEvents::dispatch(UIEvents::CLICK_BUTTON, this);
}

void UIButton::update(double elapsed) {
    SpriteGroup::update(elapsed);
    Mouse& mouse = G::mouse();
    // Asks under the group's name, so a list row still answers while its list owns the mouse.
    const bool over = UIEvents::mouseFree(mouseGroup ? mouseGroup : this) && mouse.overlaps(*face_);
    face_->color = over ? 0xFFFFFFFF : 0xFFE0E0E0;
    if (over && mouse.justPressed()) armed_ = true;
    if (mouse.justReleased()) {
        const bool fire = armed_ && over;
        // Any release disarms, so a press dragged off the button cannot fire on a later release.
        armed_ = false;
        if (fire) click();
    }
}

} // namespace engine
