/*
 * Draws a value as two stacked images: the sprite's own graphic is the empty bar, and a second
 * sprite is clipped to the filled length and drawn over it. Each update pulls the value from the
 * getter or the parent, setValue holds it in the range, and draw turns it through percent and
 * filledPixels into a clip rectangle. Display settings are copied to the second sprite at each
 * draw, so callers change the bar alone.
 */
#include "engine/render/Bar.h"

#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bar::Bar(double x, double y, BarFillDirection direction, int width, int height, const std::shared_ptr<Basic>& parent,
         const std::string& variable, double min, double max, bool showBorder)
    : Sprite(x, y), fillDirection(direction), barWidth_(std::max(1, width)), barHeight_(std::max(1, height)),
      front_(std::make_shared<Sprite>()) {
    setRange(min, max);
    value_ = min_;
    // The range has to be in place first, because setParent reads and clamps a value at once.
    // Without a parent the bar starts at min.
    if (parent) setParent(parent, variable);
    createFilledBar(0xFF005100, 0xFF00F400, showBorder);
}

void Bar::setRange(double min, double max) {
    min_ = min;
    max_ = max;
    setValue(value_);
}

void Bar::setValue(double value) {
    // A NaN or infinite value is dropped and the last one stays. NaN would pass through std::clamp
    // and reach the integer conversion in filledPixels.
    if (!std::isfinite(value)) return;
    value_ = max_ > min_ ? std::clamp(value, min_, max_) : min_;
}

double Bar::percent() const {
    // Negated so that a NaN bound gives 0 as well as an empty range, which would otherwise divide
    // by zero.
    if (!(max_ > min_)) return 0;
    return (value_ - min_) / (max_ - min_) * 100;
}

void Bar::setPercent(double percent) { setValue(min_ + (max_ - min_) * percent / 100); }

void Bar::setParent(const std::shared_ptr<Basic>& parent, const std::string& variable) {
    parent_ = parent;
    variable_ = variable;
    // readValue prefers a getter to a parent, so an old getter has to go or the new parent would
    // be ignored.
    getter_ = nullptr;
    reflected_ = parent && Reflection::has(*parent, variable);
    if (parent && !reflected_ && !parent->numericField(variable))
        ZQ_TRACE("bar parent has no number \"" + variable + "\"; the bar keeps its value");
    readValue();
}

void Bar::setValueGetter(std::function<double()> getter) {
    getter_ = std::move(getter);
    parent_.reset();
    readValue();
}

void Bar::readValue() {
    // The parent is held weakly: once it is gone nothing is read and the bar keeps its last value.
    if (getter_) {
        setValue(getter_());
    } else if (auto parent = parent_.lock()) {
        if (reflected_) {
            const Value read = Reflection::get(*parent, variable_);
            if (read.isNumber()) setValue(read.asFloat());
        } else if (double* field = parent->numericField(variable_)) {
            setValue(*field);
        }
    }
}

std::shared_ptr<Graphic> Bar::solid(ColorValue inside, bool showBorder, ColorValue border) const {
    std::vector<std::uint8_t> pixels(size_t(barWidth_) * barHeight_ * 4);
    for (int y = 0; y < barHeight_; ++y) {
        for (int x = 0; x < barWidth_; ++x) {
            const bool edge = showBorder && (x == 0 || y == 0 || x == barWidth_ - 1 || y == barHeight_ - 1);
            const ColorValue c = edge ? border : inside;
            // Four bytes a pixel, rows from the top: in a bar 100 wide, pixel (2, 1) starts at
            // byte (100 + 2) * 4 = 408.
            std::uint8_t* p = &pixels[(size_t(y) * barWidth_ + x) * 4];
            p[0] = std::uint8_t(Color::red(c));
            p[1] = std::uint8_t(Color::green(c));
            p[2] = std::uint8_t(Color::blue(c));
            p[3] = std::uint8_t(Color::alpha(c));
        }
    }
    return Graphic::fromPixels(barWidth_, barHeight_, std::move(pixels));
}

Bar& Bar::createFilledBar(ColorValue empty, ColorValue fill, bool showBorder, ColorValue border) {
    loadGraphic(solid(empty, showBorder, border));
    front_->loadGraphic(solid(fill, showBorder, border));
    return *this;
}

// Rounds the fill down to whole divisions, then to pixels. With length 10 and 4 divisions a step
// is 2.5 pixels, so 60 percent is 2.4 steps, cut to 2, which fills 5 pixels. The 1e-9 keeps a step
// that floating point leaves just under a whole number from being lost.
int Bar::filledPixels() const {
    const bool horizontal =
        fillDirection == BarFillDirection::LEFT_TO_RIGHT || fillDirection == BarFillDirection::RIGHT_TO_LEFT;
    const int length = horizontal ? barWidth_ : barHeight_;
    const int divisions = std::max(1, numDivisions);
    const double step = double(length) / divisions;
    const int steps = int(percent() / 100 * length / step + 1e-9);
    return std::clamp(int(std::lround(steps * step)), 0, length);
}

void Bar::update(double elapsed) {
    readValue();
    Sprite::update(elapsed);
}

void Bar::draw() {
    Sprite::draw();
    const int filled = filledPixels();
    if (filled <= 0) return;
    const double w = barWidth_, h = barHeight_;
    switch (fillDirection) {
    case BarFillDirection::LEFT_TO_RIGHT:
        front_->clipRect = Rect(0, 0, filled, h);
        break;
    case BarFillDirection::RIGHT_TO_LEFT:
        // Keeps the far end of the image: 30 filled pixels of 100 give a clip from x 70, 30 wide.
        front_->clipRect = Rect(w - filled, 0, filled, h);
        break;
    case BarFillDirection::TOP_TO_BOTTOM:
        front_->clipRect = Rect(0, 0, w, filled);
        break;
    case BarFillDirection::BOTTOM_TO_TOP:
        front_->clipRect = Rect(0, h - filled, w, filled);
        break;
    }
    // The filled image sits exactly where the empty one is drawn.
    Sprite& f = *front_;
    f.x = x;
    f.y = y;
    f.offset = offset;
    f.origin = origin;
    f.scale = scale;
    f.angle = angle;
    f.alpha = alpha;
    f.color = color;
    f.flipX = flipX;
    f.flipY = flipY;
    f.scrollFactor = scrollFactor;
    f.antialiasing = antialiasing;
    f.cameras = cameras;
    f.shader = shader;
    f.blend = blend;
    f.draw();
}

} // namespace engine
