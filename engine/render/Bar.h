#pragma once
// A progress bar: an empty image with the filled image over it, the filled part sized by
// where `value` sits between min and max. The value can be read every update from a
// numeric field of a parent object (by name) or from a getter. A range whose max is not
// above min shows an empty bar (percent 0).
#include "engine/core/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class BarFillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

class Bar : public Sprite {
public:
    // Without a parent the value is whatever is set (or what setValueGetter reads).
    Bar(double x = 0, double y = 0, BarFillDirection direction = BarFillDirection::LEFT_TO_RIGHT, int width = 100,
        int height = 10, const std::shared_ptr<Basic>& parent = nullptr, const std::string& variable = "",
        double min = 0, double max = 100, bool showBorder = false);

    BarFillDirection fillDirection = BarFillDirection::LEFT_TO_RIGHT;
    // Steps the fill is drawn in along its length.
    int numDivisions = 100;

    double min() const { return min_; }
    double max() const { return max_; }
    void setRange(double min, double max);
    // The value, clamped into the range.
    double value() const { return value_; }
    void setValue(double value);
    // 0..100 along the range; 0 for an empty range.
    double percent() const;
    void setPercent(double percent);

    // Reads the value every update from the parent's member of that name: one declared in the
    // reflection registry, else its numeric field; neither is traced once.
    void setParent(const std::shared_ptr<Basic>& parent, const std::string& variable);
    // Reads the value every update from a function (replaces a parent).
    void setValueGetter(std::function<double()> getter);

    // Plain empty and filled images of the bar's size, with an optional 1-pixel border.
    Bar& createFilledBar(ColorValue empty, ColorValue fill, bool showBorder = false, ColorValue border = Color::WHITE);

    // The filled image (the empty one is the sprite's own graphic()); null before
    // createFilledBar.
    std::shared_ptr<Graphic> filledGraphic() const { return front_->graphic(); }

    // Filled length along the fill direction, in pixels of the bar image.
    int filledPixels() const;

    void update(double elapsed) override;
    void draw() override;

private:
    void readValue();
    std::shared_ptr<Graphic> solid(ColorValue inside, bool showBorder, ColorValue border) const;

    int barWidth_;
    int barHeight_;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    std::weak_ptr<Basic> parent_;
    std::string variable_;
    bool reflected_ = false;
    std::function<double()> getter_;
    std::shared_ptr<Sprite> front_;
};

} // namespace engine
