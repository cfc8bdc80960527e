/*
 * Moves a view over the world and runs its timed effects. follow, shake, flash and fade only store
 * settings; update then acts on them each frame, first moving the scroll, then advancing flash,
 * fade and shake in that order. Positions pass through worldToView for the scroll, then through a
 * ViewMapping for zoom, angle and shake. Completion callbacks run inside update, after their
 * effect's state has been reset.
 */
#include "engine/core/Camera.h"

#include "engine/core/G.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<std::shared_ptr<Camera>> Camera::defaultCameras;

namespace {

// Calls an effect's completion callback and clears it first, so the callback may start the
// effect again.
void callOnce(std::function<void()>& callback) {
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. This must
    // happen before the call, or a callback set by the new effect would be wiped.
    auto done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

} // namespace

Camera::Camera(double px, double py, int w, int h, double z)
    : x(px), y(py), width(w > 0 ? w : G::width), height(h > 0 ? h : G::height), zoom(z > 0 ? z : defaultZoom) {}

// The dead zone is in view coordinates and is worked out once from the current width and height; a
// later resize does not change it. The scroll itself moves at the next update.
void Camera::follow(const std::shared_ptr<Object>& followTarget, FollowStyle followStyle, double lerp) {
    target = followTarget;
    style = followStyle;
    followLerp = lerp;
    deadzone.reset();
    double w = width, h = height;
    switch (style) {
    case FollowStyle::PLATFORMER:
        // For a 1280 x 720 view: a zone 160 wide and 240 high at (560, 60), above the middle.
        deadzone = Rect((w - w / 8) / 2, (h - h / 3) / 2 - h * 0.25, w / 8, h / 3);
        break;
    case FollowStyle::TOPDOWN: {
        // For 1280 x 720: a 320 square at (480, 200).
        double helper = std::max(w, h) / 4;
        deadzone = Rect((w - helper) / 2, (h - helper) / 2, helper, helper);
        break;
    }
    case FollowStyle::TOPDOWN_TIGHT: {
        double helper = std::max(w, h) / 8;
        deadzone = Rect((w - helper) / 2, (h - helper) / 2, helper, helper);
        break;
    }
    // These leave deadzone empty, which sends updateFollow to its whole-view or centring branch.
    case FollowStyle::LOCKON:
    case FollowStyle::SCREEN_BY_SCREEN:
    case FollowStyle::NO_DEAD_ZONE:
        break;
    }
}

void Camera::focusOn(const Point& point) { scroll.set(point.x - width * 0.5, point.y - height * 0.5); }

void Camera::shake(double intensity, double duration, std::function<void()> onComplete, bool force, Axes axes) {
    if (!force && shakeDuration_ > 0) return;
    shakeIntensity_ = intensity;
    shakeDuration_ = duration;
    shakeComplete_ = std::move(onComplete);
    shakeAxes_ = axes;
}

void Camera::flash(ColorValue color, double duration, std::function<void()> onComplete, bool force) {
    if (!force && flashAlpha > 0) return;
    flashColor = color;
    // update divides by this, so a duration of 0 becomes a tiny one and the flash ends on the next
    // normal frame.
    flashDuration_ = duration > 0 ? duration : 0.000001;
    flashAlpha = 1;
    flashComplete_ = std::move(onComplete);
}

void Camera::fade(ColorValue color, double duration, bool fadeIn, std::function<void()> onComplete, bool force) {
    // Tests fading_ and not fadeAlpha, because a finished fade out leaves fadeAlpha at 1 and must
    // not block the next fade.
    if (!force && fading_) return;
    fadeColor = color;
    fadeDuration_ = duration > 0 ? duration : 0.000001;
    fadeIn_ = fadeIn;
    fadeAlpha = fadeIn ? 0.999999 : 0.000001;
    fading_ = true;
    fadeComplete_ = std::move(onComplete);
}

void Camera::stopFX() {
    flashAlpha = 0;
    flashComplete_ = nullptr;
    fadeAlpha = 0;
    fading_ = false;
    fadeComplete_ = nullptr;
    shakeDuration_ = 0;
    shakeOffset.set(0, 0);
    shakeComplete_ = nullptr;
}

// With scroll.x 100, a point at x 300 appears at 250 for a factor of 0.5, and stays at 300 for a
// factor of 0.
Point Camera::worldToView(const Point& world, const Point& scrollFactor) const {
    return {world.x - scroll.x * scrollFactor.x, world.y - scroll.y * scrollFactor.y};
}

Camera::ViewMapping Camera::viewMapping() const {
    // Cosine 1 and sine 0 stand for no turn, so an unrotated camera skips the trigonometry.
    ViewMapping m{effectiveZoom(), width * 0.5, height * 0.5, 1, 0, angle != 0, shakeOffset};
    if (m.turned) {
        double r = angle * std::numbers::pi / 180.0;
        m.cosine = std::cos(r);
        m.sine = std::sin(r);
    }
    return m;
}

// Shake is added last, so it is neither scaled nor turned here; update has already multiplied it
// by the zoom.
Point Camera::ViewMapping::apply(const Point& view) const {
    double dx = (view.x - centreX) * zoom, dy = (view.y - centreY) * zoom;
    if (turned) {
        // Kept aside because the next line still needs the old dx.
        double rx = dx * cosine - dy * sine;
        dy = dx * sine + dy * cosine;
        dx = rx;
    }
    return {centreX + dx + shake.x, centreY + dy + shake.y};
}

void Camera::updateFollow() {
    auto t = target.lock();
    if (!t) return;
    // A destroyed target may still be held by someone, so an unexpired weak_ptr is not enough to
    // go on following it.
    if (t->destroyed()) {
        target.reset();
        return;
    }
    Point mid = t->getMidpoint();
    if (const auto* sprite = dynamic_cast<const Sprite*>(t.get())) mid = sprite->getGraphicMidpoint();
    mid = mid + targetOffset;
    Point goal = scroll;
    if (style == FollowStyle::SCREEN_BY_SCREEN) {
        // With a width of 1280, a midpoint at 1500 gives 1280 and one at -10 gives -1280; floor
        // keeps negative positions on the right screen.
        goal.x = std::floor(mid.x / width) * width;
        goal.y = std::floor(mid.y / height) * height;
    } else if (deadzone) {
        double edgeL = scroll.x + deadzone->x, edgeT = scroll.y + deadzone->y;
        double tw = t->width, th = t->height;
        double tx = mid.x - tw / 2, ty = mid.y - th / 2;
        // Moves just far enough to bring the target's edge back to the zone's edge. With scroll 0
        // and a zone from 560 to 720, a target from 750 to 850 gives goal 850 - 560 - 160 = 130.
        // If the target is larger than the zone and crosses both edges, the right and bottom tests
        // win because they run last.
        if (tx < edgeL) goal.x = tx - deadzone->x;
        if (tx + tw > edgeL + deadzone->width) goal.x = tx + tw - deadzone->x - deadzone->width;
        if (ty < edgeT) goal.y = ty - deadzone->y;
        if (ty + th > edgeT + deadzone->height) goal.y = ty + th - deadzone->y - deadzone->height;
    } else {
        goal.set(mid.x - width * 0.5, mid.y - height * 0.5);
    }
    // Applied per update without regard to elapsed, so the follow speed depends on the update
    // rate.
    double lerp = style == FollowStyle::NO_DEAD_ZONE ? 1 : std::clamp(followLerp, 0.0, 1.0);
    scroll.x += (goal.x - scroll.x) * lerp;
    scroll.y += (goal.y - scroll.y) * lerp;
}

void Camera::update(double elapsed) {
    updateFollow();

    if (flashAlpha > 0) {
        flashAlpha -= elapsed / flashDuration_;
        if (flashAlpha <= 0) {
            // Zeroed before the callback, so an unforced flash started there is accepted. A fade
            // started there already advances in this same update.
            flashAlpha = 0;
            callOnce(flashComplete_);
        }
    }

    if (fading_) {
        fadeAlpha += (fadeIn_ ? -1 : 1) * elapsed / fadeDuration_;
        bool ended = fadeIn_ ? fadeAlpha <= 0 : fadeAlpha >= 1;
        if (ended) {
            fadeAlpha = fadeIn_ ? 0 : 1;
            fading_ = false;
            callOnce(fadeComplete_);
        }
    }

    if (shakeDuration_ > 0) {
        shakeDuration_ -= elapsed;
        if (shakeDuration_ <= 0) {
            shakeDuration_ = 0;
            shakeOffset.set(0, 0);
            callOnce(shakeComplete_);
        } else {
            double z = effectiveZoom();
            Random& r = G::random();
            // Multiplied by the zoom because the offset is added after zooming. Intensity 0.05 on
            // a width of 1280 at zoom 2 gives up to 128 pixels either way.
            shakeOffset.x = hasX(shakeAxes_) ? r.real(-shakeIntensity_ * width, shakeIntensity_ * width) * z : 0;
            shakeOffset.y = hasY(shakeAxes_) ? r.real(-shakeIntensity_ * height, shakeIntensity_ * height) * z : 0;
        }
    }
}

// The pointers lead into this camera and are good only while it lives. width and height are ints,
// so they cannot be offered here.
double* Camera::numericField(std::string_view name) {
    if (name == "zoom") return &zoom;
    if (name == "angle") return &angle;
    if (name == "alpha") return &alpha;
    if (name == "x") return &x;
    if (name == "y") return &y;
    if (name == "scroll.x") return &scroll.x;
    if (name == "scroll.y") return &scroll.y;
    if (name == "followLerp") return &followLerp;
    return Basic::numericField(name);
}

// ---------------------------------------------------------------------------------------------
// By-name members of Camera.

namespace {
const bool cameraDeclared = [] {
    using Args = Reflection::Args;
    Reflection::declare<Camera>("Camera", "Basic")
        .field("x", &Camera::x)
        .field("y", &Camera::y)
        .field("width", &Camera::width)
        .field("height", &Camera::height)
        .field("zoom", &Camera::zoom)
        .field("angle", &Camera::angle)
        .field("alpha", &Camera::alpha)
        .field("antialiasing", &Camera::antialiasing)
        .field("followLerp", &Camera::followLerp)
        .property(
            "scroll.x", [](Camera& c) { return Value(c.scroll.x); },
            [](Camera& c, const Value& v) { return Reflection::fromValue(v, c.scroll.x); })
        .property(
            "scroll.y", [](Camera& c) { return Value(c.scroll.y); },
            [](Camera& c, const Value& v) { return Reflection::fromValue(v, c.scroll.y); })
        .method("shake",
                [](Camera& c, const Args& a) {
                    const Value intensity = Reflection::arg(a, 0), duration = Reflection::arg(a, 1);
                    // Null arguments take the defaults of Camera::shake. Its force default is
                    // true, so a call by name replaces a running shake and drops that shake's
                    // callback.
                    c.shake(intensity.isNull() ? 0.05 : intensity.asFloat(),
                            duration.isNull() ? 0.5 : duration.asFloat());
                    return Value();
                })
        .method("stopFX", [](Camera& c, const Args&) {
            c.stopFX();
            return Value();
        });
    return true;
}();
} // namespace

} // namespace engine
