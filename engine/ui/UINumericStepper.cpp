/*
 * Holds a number and sends button steps and accepted typed text through userSet, which clamps,
 * refreshes the field and then raises the event. Typed text reaches typeValue on Enter, or from
 * update when the field has lost focus. value_ itself is not rounded, so steps add to the exact
 * number rather than to the text shown.
 */
#include "engine/ui/UINumericStepper.h"

#include "engine/core/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInputText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

UINumericStepper::UINumericStepper(double x, double y, double stepSize, double defaultValue, double min, double max,
                                   int decimals)
    : SpriteGroup(x, y), stepSize(stepSize), min(min), max(max), decimals(std::max(0, decimals)) {
    field_ = std::make_shared<UIInputText>(0, 0, FIELD_WIDTH, "", 8);
    field_->onEnter = [this] { typeValue(field_->text()); };
    add(field_);
    plus_ = std::make_shared<UIButton>(
        FIELD_WIDTH, 0, "+", [this] { stepUp(); }, BUTTON_WIDTH, 14);
    minus_ = std::make_shared<UIButton>(
        FIELD_WIDTH + BUTTON_WIDTH, 0, "-", [this] { stepDown(); }, BUTTON_WIDTH, 14);
    plus_->reportsClicks = minus_->reportsClicks = false;
    add(plus_);
    add(minus_);
    setValue(defaultValue);
}

void UINumericStepper::setValue(double value) {
    if (std::isnan(value)) return;
    // std::clamp needs its lower bound first, so swapped limits are put in order: with min 10 and
    // max 0, 12 becomes 10.
    value_ = std::clamp(value, std::min(min, max), std::max(min, max));
    field_->setText(shownText());
}

std::string UINumericStepper::shownText() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value_);
    std::string text = buffer;
    // With no decimals, -0.3 prints as "-0".
    if (text == "-0") text = "0";
    return text;
}

void UINumericStepper::userSet(double value) {
    setValue(value);
    // Raised even when clamping left the value as it was, such as a step up at the maximum.
    UIEvents::dispatch(UIEvents::CHANGE_NUMERIC_STEPPER, this);
}

void UINumericStepper::stepUp() { userSet(value_ + stepSize); }

void UINumericStepper::stepDown() { userSet(value_ - stepSize); }

void UINumericStepper::typeValue(const std::string& text) {
    char* end = nullptr;
    const double typed = std::strtod(text.c_str(), &end);
    // No leading number, an infinity or a NaN restores the shown text. strtod stops at the first
    // character it can't use, so "12abc" is taken as 12.
    if (end == text.c_str() || !std::isfinite(typed)) {
        field_->setText(shownText());
        return;
    }
    userSet(typed);
}

void UINumericStepper::update(double elapsed) {
    SpriteGroup::update(elapsed);
    const bool focus = field_->hasFocus();
    // A click away from the field takes what was typed, as Enter does.
    if (hadFocus_ && !focus && field_->text() != shownText()) typeValue(field_->text());
    hadFocus_ = focus;
}

} // namespace engine
