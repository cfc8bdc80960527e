/*
 * Shows a toggle with a label and reports the user's changes. update() reacts to the press itself,
 * without waiting for the release, and calls click(), which flips the state before the callback
 * and the event, so both see the new value.
 */
#include "engine/ui/UICheckBox.h"

#include "engine/core/G.h"
#include "engine/media/Mouse.h"
#include "engine/render/Text.h"
#include "engine/ui/UIEvents.h"

namespace engine {

UICheckBox::UICheckBox(double x, double y, const std::string& label, double labelWidth, std::function<void()> callback)
    : SpriteGroup(x, y), callback(std::move(callback)) {
    box_ = std::make_shared<Sprite>(0, 0);
    box_->makeGraphic(BOX, BOX, 0xFF404040);
    add(box_);
    auto inner = std::make_shared<Sprite>(2, 2);
    inner->makeGraphic(BOX - 4, BOX - 4, 0xFFF4F4F4);
    add(inner);
    // The squares nest with 2 pixel borders: 16 wide at 0, 12 at 2 and this one 8 at 4.
    mark_ = std::make_shared<Sprite>(4, 4);
    mark_->makeGraphic(BOX - 8, BOX - 8, 0xFF2A7F2A);
    mark_->visible = false;
    add(mark_);
    label_ = std::make_shared<Text>(BOX + 4, 2, labelWidth, label, 8);
    add(label_);
}

// Keeps the flag and the visible mark in step, so changes of state should go through here.
void UICheckBox::setChecked(bool checked) {
    checked_ = checked;
    mark_->visible = checked;
}

void UICheckBox::click() {
    setChecked(!checked_);
    if (callback) callback();
    UIEvents::dispatch(UIEvents::CLICK_CHECK_BOX, this);
}

void UICheckBox::update(double elapsed) {
    SpriteGroup::update(elapsed);
    Mouse& mouse = G::mouse();
    if (mouse.justPressed() && UIEvents::mouseFree(this) && (mouse.overlaps(*box_) || mouse.overlaps(*label_))) click();
}

} // namespace engine
