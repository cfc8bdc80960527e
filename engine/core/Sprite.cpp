/*
 * Turns a set of frames plus position, scale, angle, flips and tint into one textured quad per
 * camera. Loading goes through setFrames, which drops the animations and resets the frame size,
 * hit box and origin, so scaling and hit box changes belong after a load. The animation controller
 * picks the frame index that frame() looks up, and buildQuad computes the corners and texture
 * coordinates from that frame. A static initializer at the end registers the by-name members for
 * Reflection.
 */
#include "engine/core/Sprite.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"
#include "engine/media/Assets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace engine {

Sprite::Sprite(double px, double py) : Object(px, py), animation(*this) {}

// Delegates first, so the position and the animation controller are ready before loadGraphic uses
// them.
Sprite::Sprite(double px, double py, const std::string& assetId) : Sprite(px, py) { loadGraphic(assetId); }

Sprite::~Sprite() = default;

// A null graphic is accepted and leaves the sprite without frames, with frame size and hit box 0.
Sprite& Sprite::loadGraphic(const std::shared_ptr<Graphic>& graphic, bool animated, int fw, int fh) {
    if (!graphic) {
        setFrames(nullptr);
        return *this;
    }
    // The width is settled first because the height may copy it. An animated 600x100 image with no
    // sizes gives 100x100 cells, six in a row; with fw 50 alone the cells are 50x50, not 50x100.
    if (fw <= 0) fw = animated ? graphic->height() : graphic->width();
    if (fh <= 0) fh = animated ? fw : graphic->height();
    setFrames(FrameCollection::fromGrid(graphic, fw, fh));
    return *this;
}

Sprite& Sprite::loadGraphic(const std::string& assetId, bool animated, int fw, int fh) {
    return loadGraphic(Assets::getGraphic(assetId), animated, fw, fh);
}

Sprite& Sprite::makeGraphic(int w, int h, ColorValue argb, bool unique, const std::string& key) {
    return loadGraphic(Graphic::make(w, h, argb, unique, key));
}

// The animations are cleared before onFrameChanged reads the current index, so the size comes from
// the new frames and not from an index chosen for the old ones. The hit box takes the unscaled
// frame size and the scale is left alone, so a sprite that was already scaled needs updateHitbox()
// again.
void Sprite::setFrames(std::shared_ptr<const FrameCollection> frames) {
    frames_ = std::move(frames);
    animation.clearAnimations();
    onFrameChanged();
    width = frameWidth;
    height = frameHeight;
    centerOrigin();
}

std::shared_ptr<Graphic> Sprite::graphic() const { return frames_ ? frames_->graphic() : nullptr; }

// Without frames this gives a 0x0 image instead of null.
std::shared_ptr<Graphic> Sprite::pixels() const {
    std::shared_ptr<Graphic> g = graphic();
    if (!g) return Graphic::make(0, 0, 0, true);
    return Graphic::fromPixels(g->width(), g->height(), g->pixels());
}

const Frame* Sprite::frame() const { return frames_ ? frames_->at(animation.frameIndex()) : nullptr; }

// Refreshes only the frame size. The hit box, offset and origin stay as they are, so an animation
// whose frames differ in size does not change collisions while it plays.
void Sprite::onFrameChanged() {
    const Frame* f = frame();
    frameWidth = f ? static_cast<int>(f->sourceWidth) : 0;
    frameHeight = f ? static_cast<int>(f->sourceHeight) : 0;
}

// The guard on the frame size prevents a division by zero. For a 200x100 frame, a call with 100
// and 0 gives sx 0.5 and sy 0, and the side below 1 borrows the other factor, so the scale becomes
// 0.5, 0.5.
void Sprite::setGraphicSize(double w, double h) {
    if ((w < 1 && h < 1) || frameWidth <= 0 || frameHeight <= 0) return;
    double sx = w / frameWidth;
    double sy = h / frameHeight;
    scale.set(w < 1 ? sy : sx, h < 1 ? sx : sy);
}

// fabs keeps the hit box positive when a negative scale mirrors the sprite. A 100 wide frame at
// scale 0.5 gets width 50 and offset 25. Drawing then puts the left edge at x - 25 + 50 - 25 = x,
// exactly on the hit box.
void Sprite::updateHitbox() {
    width = std::fabs(scale.x) * frameWidth;
    height = std::fabs(scale.y) * frameHeight;
    offset.set(-0.5 * (width - frameWidth), -0.5 * (height - frameHeight));
    centerOrigin();
}

// A 100 wide frame with a 40 wide hit box gives 30. As an offset it shifts the drawing left; with
// adjustPosition the hit box moves right by 30 and the offset is left untouched.
void Sprite::centerOffsets(bool adjustPosition) {
    double ox = (frameWidth - width) * 0.5;
    double oy = (frameHeight - height) * 0.5;
    if (adjustPosition) {
        x += ox;
        y += oy;
    } else {
        offset.set(ox, oy);
    }
}

void Sprite::centerOrigin() { origin.set(frameWidth * 0.5, frameHeight * 0.5); }

Point Sprite::getGraphicMidpoint() const { return {x + frameWidth * 0.5, y + frameHeight * 0.5}; }

void Sprite::update(double elapsed) {
    Object::update(elapsed);
    animation.update(elapsed);
}

// Draws for the one camera being drawn now, and does nothing outside a camera pass or on a camera
// this sprite is not shown on.
void Sprite::draw() {
    Renderer* renderer = Renderer::current();
    const Camera* camera = Camera::drawing();
    if (!renderer || !camera || !onDrawingCamera()) return;
    DrawQuad quad;
    if (buildQuad(*camera, quad)) renderer->drawQuad(quad);
}

bool Sprite::buildQuad(const Camera& camera, DrawQuad& quad) const {
    const Frame* f = frame();
    const Graphic* image = frames_ ? frames_->graphic().get() : nullptr;
    // Alpha is clamped here as well because numericField hands out a plain pointer, and a write
    // through it can leave 0..1.
    double a = std::clamp(static_cast<double>(alpha), 0.0, 1.0) * std::clamp(camera.alpha, 0.0, 1.0);
    if (!f || !image || image->empty() || a <= 0) return false;

    // The visible region in frame pixels, cut by the clip rectangle.
    double left = f->offset.x, top = f->offset.y;
    double right = left + f->uprightWidth(), bottom = top + f->uprightHeight();
    if (clipRect) {
        left = std::max(left, clipRect->x);
        top = std::max(top, clipRect->y);
        right = std::min(right, clipRect->right());
        bottom = std::min(bottom, clipRect->bottom());
    }
    if (right <= left || bottom <= top) return false;

    const double cornersX[4] = {left, right, right, left};
    const double cornersY[4] = {top, top, bottom, bottom};
    // A sprite flip and an animation flip cancel each other out.
    bool fx = flipX != animation.flipX();
    bool fy = flipY != animation.flipY();
    // An upright sprite needs no trigonometry: cos and sin of a zero angle are 1 and that zero.
    double radians = angle * std::numbers::pi / 180.0;
    double cosA = angle == 0 ? 1.0 : std::cos(radians), sinA = angle == 0 ? radians : std::sin(radians);
    // The anchor is the view position of the frame box's unscaled top left corner. Scroll applies
    // to this point alone, so it does not affect the sprite's size.
    Point anchor = camera.worldToView({x - offset.x, y - offset.y}, scrollFactor);
    const Camera::ViewMapping toCamera = camera.viewMapping();

    for (int i = 0; i < 4; ++i) {
        // Texture coordinate: the upright region point mapped into the stored region.
        double ux = cornersX[i] - f->offset.x, uy = cornersY[i] - f->offset.y;
        // A rotated frame is stored turned a quarter clockwise, so its upright top left lies at
        // the top right of the stored region. For a 30x50 frame stored as 50x30, upright (0, 0)
        // reads region.x + 50, region.y, and upright (30, 50) reads region.x, region.y + 30.
        double sx = f->rotated ? f->region.x + f->region.width - uy : f->region.x + ux;
        double sy = f->rotated ? f->region.y + ux : f->region.y + uy;
        quad.vertices[i].u = static_cast<float>(sx / image->width());
        quad.vertices[i].v = static_cast<float>(sy / image->height());
        // Position: flip inside the frame box, scale and turn about the origin.
        double px = fx ? f->sourceWidth - cornersX[i] : cornersX[i];
        double py = fy ? f->sourceHeight - cornersY[i] : cornersY[i];
        double dx = (px - origin.x) * scale.x, dy = (py - origin.y) * scale.y;
        Point view{anchor.x + origin.x + dx * cosA - dy * sinA, anchor.y + origin.y + dx * sinA + dy * cosA};
        Point out = toCamera.apply(view);
        quad.vertices[i].x = static_cast<float>(out.x);
        quad.vertices[i].y = static_cast<float>(out.y);
    }
    // Texture and shader are plain pointers still owned through the sprite, so the quad must be
    // used before its frames or shader are replaced.
    quad.texture = image;
    quad.colorMultiply = {Color::redFloat(color), Color::greenFloat(color), Color::blueFloat(color),
                          static_cast<float>(a)};
    quad.colorOffset = {0, 0, 0, 0};
    quad.blend = blend;
    quad.shader = shader.get();
    quad.smooth = antialiasing;
    return true;
}

// With the frames gone frame() returns null, so a later draw() finds nothing to build.
void Sprite::destroy() {
    frames_.reset();
    animation.clearAnimations();
    shader.reset();
    Object::destroy();
}

// The pointers lead into this sprite and are valid only while it lives. Names not handled here
// fall through to Object.
double* Sprite::numericField(std::string_view name) {
    if (name == "alpha") return alpha.raw();
    if (name == "scale.x") return &scale.x;
    if (name == "scale.y") return &scale.y;
    if (name == "offset.x") return &offset.x;
    if (name == "offset.y") return &offset.y;
    if (name == "origin.x") return &origin.x;
    if (name == "origin.y") return &origin.y;
    return Object::numericField(name);
}

// ---------------------------------------------------------------------------------------------
// By-name members of Sprite. Writes go through the members themselves, so an alpha written by
// name is kept within 0..1 like any other assignment.

namespace {
// The lambda runs once during static initialization; the bool exists only to trigger it.
const bool spriteDeclared = [] {
    using Args = Reflection::Args;
    // Builds a getter and setter for one coordinate of a Point member. The member pointers are
    // applied to the sprite passed in, so one pair serves every sprite.
    auto point = [](Point Sprite::*member, double Point::*axis) {
        return std::make_pair(
            [member, axis](Sprite& s) { return Value(s.*member.*axis); },
            [member, axis](Sprite& s, const Value& v) { return Reflection::fromValue(v, s.*member.*axis); });
    };
    auto d = Reflection::declare<Sprite>("Sprite", "Object");
    d.field("alpha", &Sprite::alpha)
        .property(
            "color", [](Sprite& s) { return Value(static_cast<double>(s.color)); },
            [](Sprite& s, const Value& v) {
                if (!v.isNumber()) return false;
                // Going through long long keeps opaque ARGB values whole: 0xFFFFFFFF is
                // 4294967295, beyond a 32-bit signed int.
                s.color = static_cast<ColorValue>(static_cast<long long>(v.asFloat()));
                return true;
            })
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY)
        .field("antialiasing", &Sprite::antialiasing)
        .property("frameWidth", [](Sprite& s) { return Value(s.frameWidth); })
        .property("frameHeight", [](Sprite& s) { return Value(s.frameHeight); });
    // numericField answers to the same six names, so a renamed or added coordinate has to change
    // in both places.
    for (const auto& [name, member, axis] :
         {std::tuple{"scale.x", &Sprite::scale, &Point::x}, std::tuple{"scale.y", &Sprite::scale, &Point::y},
          std::tuple{"offset.x", &Sprite::offset, &Point::x}, std::tuple{"offset.y", &Sprite::offset, &Point::y},
          std::tuple{"origin.x", &Sprite::origin, &Point::x}, std::tuple{"origin.y", &Sprite::origin, &Point::y}}) {
        auto [get, set] = point(member, axis);
        d.property(name, get, set);
    }
    d.method("setGraphicSize",
             [](Sprite& s, const Args& a) {
                 s.setGraphicSize(Reflection::arg(a, 0).asFloat(), Reflection::arg(a, 1).asFloat());
                 return Value();
             })
        .method("updateHitbox",
                [](Sprite& s, const Args&) {
                    s.updateHitbox();
                    return Value();
                })
        .method("centerOffsets",
                [](Sprite& s, const Args& a) {
                    s.centerOffsets(Reflection::arg(a, 0).asBool());
                    return Value();
                })
        .method("centerOrigin",
                [](Sprite& s, const Args&) {
                    s.centerOrigin();
                    return Value();
                })
        .method("makeGraphic", [](Sprite& s, const Args& a) {
            // A null colour means white, matching the default of the C++ call.
            const Value colour = Reflection::arg(a, 2);
            s.makeGraphic(Reflection::arg(a, 0).asInt(), Reflection::arg(a, 1).asInt(),
                          colour.isNull() ? Color::WHITE
                                          : static_cast<ColorValue>(static_cast<long long>(colour.asFloat())));
            return Value();
        });
    return true;
}();
} // namespace

} // namespace engine
