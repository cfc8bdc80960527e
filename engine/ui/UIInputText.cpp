/*
 * Builds a text field out of stacked sprites and edits its text from the keyboard. Focus is not
 * stored in the widget: a field has it while the shared UIEvents::keyboardOwner points at it, so
 * focusing one field takes the keyboard from another. Each update settles focus from the mouse
 * first, then applies typed text, Backspace and Enter in that order, and places the caret last.
 */
#include "engine/ui/UIInputText.h"

#include "engine/core/G.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/render/Text.h"
#include "engine/ui/UIEvents.h"

#include <cmath>

namespace engine {

namespace {

// Drops the last UTF-8 character.
void dropLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are popped up to and including the first
    // that does not: for C3 A9, A9 goes, then C3 ends the loop.
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

// One control byte refuses the whole string; bytes from 0x80 up pass, which lets UTF-8 text
// through.
bool printable(const std::string& typed) {
    for (unsigned char c : typed)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

UIInputText::UIInputText(double x, double y, double width, const std::string& text, int fontSize) : SpriteGroup(x, y) {
    const int height = fontSize + 6;
    frame_ = std::make_shared<Sprite>(0, 0);
    frame_->makeGraphic(static_cast<int>(std::max(1.0, width)), height, 0xFF000000);
    add(frame_);
    auto inside = std::make_shared<Sprite>(1, 1);
    inside->makeGraphic(static_cast<int>(std::max(1.0, width - 2)), height - 2, 0xFFFFFFFF);
    add(inside);
    field_ = std::make_shared<Text>(2, 1, 0, text, fontSize);
    field_->color = 0xFF000000;
    add(field_);
    caret_ = std::make_shared<Sprite>(2, 2);
    caret_->makeGraphic(1, height - 4, 0xFF000000);
    caret_->visible = false;
    add(caret_);
}

UIInputText::~UIInputText() {
    // The owner is a raw pointer, so it must not outlast the field; another field's focus is left
    // alone.
    if (UIEvents::keyboardOwner == this) UIEvents::keyboardOwner = nullptr;
}

const std::string& UIInputText::text() const { return field_->text(); }

void UIInputText::setText(const std::string& text) { field_->setText(text); }

bool UIInputText::hasFocus() const { return UIEvents::keyboardOwner == this; }

void UIInputText::setFocus(bool focus) {
    if (focus)
        UIEvents::keyboardOwner = this;
    else if (hasFocus())
        UIEvents::keyboardOwner = nullptr;
}

void UIInputText::update(double elapsed) {
    SpriteGroup::update(elapsed);
    Mouse& mouse = G::mouse();
    if (mouse.justPressed()) {
        // While another widget owns the mouse, a press counts as outside even over the frame, and
        // this field loses focus.
        const bool inside = UIEvents::mouseFree(this) && mouse.overlaps(*frame_);
        setFocus(inside);
        blink_ = 0;
    }
    if (hasFocus()) {
        Keyboard& keys = G::keys();
        std::string value = field_->text();
        bool edited = false;
        const std::string& typed = keys.text();
        if (!typed.empty() && printable(typed)) {
            value += typed;
            if (maxLength > 0 && value.size() > maxLength) value.resize(maxLength);
            edited = true;
        }
        if (keys.justPressed(Key::BACKSPACE) && !value.empty()) {
            dropLastCharacter(value);
            edited = true;
        }
        // Typing and Backspace in the same frame are reported as one change.
        if (edited) {
            field_->setText(value);
            if (onChange) onChange();
            UIEvents::dispatch(UIEvents::CHANGE_INPUT_TEXT, this);
        }
        if (keys.justPressed(Key::ENTER)) {
            // Focus goes before the callback runs, so onEnter sees an unfocused field and can call
            // setFocus(true) to keep it.
            setFocus(false);
            if (onEnter) onEnter();
        }
    }
    blink_ += elapsed;
    // The caret shows in the first half of each unit of blink_: 1.3 shows it, 1.7 hides it.
    caret_->visible = hasFocus() && std::fmod(blink_, 1.0) < 0.5;
    caret_->x = field_->x + field_->width;
}

void UIInputText::destroy() {
    setFocus(false);
    SpriteGroup::destroy();
}

} // namespace engine
