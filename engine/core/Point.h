#pragma once
// A 2D point or vector in game pixels: positions, velocities, scale factors, scroll.
namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}

    // Sets both coordinates; with one argument both take the same value.
    Point& set(double px, double py) {
        x = px;
        y = py;
        return *this;
    }
    Point& set(double both = 0) {
        x = both;
        y = both;
        return *this;
    }

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    bool operator==(const Point& o) const = default;
};

} // namespace engine
