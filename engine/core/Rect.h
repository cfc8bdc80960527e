#pragma once
// An axis-aligned rectangle (x, y, width, height): clip rectangles, world bounds, regions.
#include <string>

namespace engine {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Rect() = default;
    Rect(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    Rect& set(double px, double py, double w, double h) {
        x = px;
        y = py;
        width = w;
        height = h;
        return *this;
    }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // True when the two rectangles share some area.
    bool overlaps(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool operator==(const Rect& o) const = default;
    // "(x: 0 | y: 0 | w: 1280 | h: 720)", numbers in the shared number format.
    std::string toString() const;
};

} // namespace engine
