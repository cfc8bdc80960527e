/*
 * Moves an object through the world each update, answers where it is, and exposes its members by
 * name. The motion step reads acceleration, limits velocity per axis and adds it to the position
 * that the geometry queries use. Names are served two ways: numericField hands out pointers to
 * live doubles, while a table given to Reflection holds fields, properties and callable methods.
 * The two lists are kept by hand and differ: acceleration is in the first, angularVelocity and
 * moves in the second.
 */
#include "engine/core/Object.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Rect.h"
#include "engine/core/Reflection.h"

#include <algorithm>

namespace engine {

namespace {
// A max of zero or below means no limit; the test also keeps std::clamp from getting a low bound
// above its high one, which is undefined.
double limited(double v, double max) { return max > 0 ? std::clamp(v, -max, max) : v; }
} // namespace

Object::Object(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

void Object::update(double elapsed) {
    if (moves) updateMotion(elapsed);
}

// Half the velocity change is applied before moving and half after, which keeps constant
// acceleration exact for any frame length.
void Object::updateMotion(double elapsed) {
    double halfX = 0.5 * acceleration.x * elapsed;
    double halfY = 0.5 * acceleration.y * elapsed;
    velocity.x = limited(velocity.x + halfX, maxVelocity.x);
    velocity.y = limited(velocity.y + halfY, maxVelocity.y);
    // Position must advance between the two half steps. From rest with acceleration 100 and
    // elapsed 0.1, velocity is 5 here, so x gains 0.5, the exact distance; velocity then ends at
    // 10.
    x += velocity.x * elapsed;
    y += velocity.y * elapsed;
    velocity.x = limited(velocity.x + halfX, maxVelocity.x);
    velocity.y = limited(velocity.y + halfY, maxVelocity.y);
    angle += angularVelocity * elapsed;
}

void Object::setPosition(double px, double py) {
    x = px;
    y = py;
}

void Object::setSize(double w, double h) {
    width = w;
    height = h;
}

Object& Object::screenCenter(Axes axes) {
    // The result is a world position that ignores camera scroll: a width of 200 in a game 1280
    // wide gives x = 540.
    if (hasX(axes)) x = (G::width - width) / 2;
    if (hasY(axes)) y = (G::height - height) / 2;
    return *this;
}

Point Object::getMidpoint() const { return {x + width / 2, y + height / 2}; }

Point Object::getScreenPosition(const Camera* camera) const {
    if (!camera) camera = G::camera().get();
    // With no camera at all, the world position is returned unscrolled.
    if (!camera) return {x, y};
    return camera->worldToView({x, y}, scrollFactor);
}

bool Object::overlaps(const Object& other) const {
    return Rect(x, y, width, height).overlaps(Rect(other.x, other.y, other.width, other.height));
}

// Writing through the pointer changes the member directly, and the pointer is good only while the
// object lives.
double* Object::numericField(std::string_view name) {
    if (name == "x") return &x;
    if (name == "y") return &y;
    if (name == "width") return &width;
    if (name == "height") return &height;
    if (name == "angle") return &angle;
    if (name == "velocity.x") return &velocity.x;
    if (name == "velocity.y") return &velocity.y;
    if (name == "acceleration.x") return &acceleration.x;
    if (name == "acceleration.y") return &acceleration.y;
    if (name == "scrollFactor.x") return &scrollFactor.x;
    if (name == "scrollFactor.y") return &scrollFactor.y;
    return Basic::numericField(name);
}

// ---------------------------------------------------------------------------------------------
// By-name members of Object.

namespace {
// Initialising this constant runs the lambda once, which is what registers the table; the bool
// itself carries no information.
const bool objectDeclared = [] {
    using Args = Reflection::Args;
    Reflection::declare<Object>("Object", "Basic")
        .field("x", &Object::x)
        .field("y", &Object::y)
        .field("width", &Object::width)
        .field("height", &Object::height)
        .field("angle", &Object::angle)
        .field("angularVelocity", &Object::angularVelocity)
        .field("moves", &Object::moves)
        .property(
            "velocity.x", [](Object& o) { return Value(o.velocity.x); },
            [](Object& o, const Value& v) { return Reflection::fromValue(v, o.velocity.x); })
        .property(
            "velocity.y", [](Object& o) { return Value(o.velocity.y); },
            [](Object& o, const Value& v) { return Reflection::fromValue(v, o.velocity.y); })
        .property(
            "scrollFactor.x", [](Object& o) { return Value(o.scrollFactor.x); },
            [](Object& o, const Value& v) { return Reflection::fromValue(v, o.scrollFactor.x); })
        .property(
            "scrollFactor.y", [](Object& o) { return Value(o.scrollFactor.y); },
            [](Object& o, const Value& v) { return Reflection::fromValue(v, o.scrollFactor.y); })
        .method("setPosition",
                [](Object& o, const Args& a) {
                    o.setPosition(Reflection::arg(a, 0).asFloat(), Reflection::arg(a, 1).asFloat());
                    return Value();
                })
        .method("screenCenter", [](Object& o, const Args&) {
            // Arguments are ignored, so a call by name centres on both axes.
            o.screenCenter();
            return Value();
        });
    return true;
}();
} // namespace

} // namespace engine
