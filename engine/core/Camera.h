#pragma once
// A view into the world: what is shown (scroll, zoom about the view centre, angle), where
// it sits in the game area (x, y, width, height), what it clears to (bgColor) and its effects:
// following a target, shaking, flashing and fading. All camera logic lives here; the renderer
// only reads the public state (flashColor/flashAlpha and fadeColor/fadeAlpha for the overlays,
// shakeOffset added to the scroll while drawing).
//
// follow(): each update the scroll moves towards the target's midpoint minus half the view
// (plus targetOffset): LOCKON by (goal - scroll) * min(followLerp, 1) per update, where a
// followLerp of 1 or more snaps; the dead-zone styles only move when the target leaves the dead
// zone (PLATFORMER, TOPDOWN, TOPDOWN_TIGHT), SCREEN_BY_SCREEN moves a whole view at a time and
// NO_DEAD_ZONE snaps onto the target.
#include "engine/core/Axes.h"
#include "engine/core/Basic.h"
#include "engine/core/Color.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Object;

enum class FollowStyle { LOCKON, PLATFORMER, TOPDOWN, TOPDOWN_TIGHT, SCREEN_BY_SCREEN, NO_DEAD_ZONE };

class Camera : public Basic {
public:
    // A camera at (x, y) in the game area; a 0 size takes the game size; a 0 zoom the default.
    Camera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

    // Place in the game area, game pixels.
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    // Scale about the view centre; 0 (or less) means defaultZoom. Read it through effectiveZoom().
    double zoom = 1;
    // Degrees, the whole view turned about its centre.
    double angle = 0;
    // 0..1 opacity of the whole view.
    double alpha = 1;
    // World position of the view's top-left at zoom 1.
    Point scroll;
    // Clear colour; alpha 0 draws over the cameras below.
    ColorValue bgColor = Color::BLACK;
    // Smooth filtering of the view.
    bool antialiasing = false;

    // Follow state.
    std::weak_ptr<Object> target;
    FollowStyle style = FollowStyle::LOCKON;
    double followLerp = 1;
    Point targetOffset;
    std::optional<Rect> deadzone;

    static inline double defaultZoom = 1;
    // Cameras given to objects whose own list is empty.
    static std::vector<std::shared_ptr<Camera>> defaultCameras;
    // The camera the game is drawing now (inside beginCamera/endCamera); null otherwise.
    static const Camera* drawing() { return drawing_; }
    static void setDrawing(const Camera* camera) { drawing_ = camera; }

    double effectiveZoom() const { return zoom > 0 ? zoom : defaultZoom; }
    // Visible world area size at the current zoom.
    double viewWidth() const { return width / effectiveZoom(); }
    double viewHeight() const { return height / effectiveZoom(); }

    // Starts following; a lerp of 1 snaps. Null stops following.
    void follow(const std::shared_ptr<Object>& target, FollowStyle style = FollowStyle::LOCKON, double lerp = 1);
    // Centres the view on a world point at once.
    void focusOn(const Point& point);
    // Shakes the view by up to intensity * view size for duration seconds. A running shake is
    // replaced only when force is set.
    void shake(double intensity = 0.05, double duration = 0.5, std::function<void()> onComplete = {}, bool force = true,
               Axes axes = Axes::XY);
    // Fills the view with colour, fading out over duration seconds. A running flash is
    // replaced only when force is set.
    void flash(ColorValue color = Color::WHITE, double duration = 1, std::function<void()> onComplete = {},
               bool force = false);
    // Fades to colour over duration (or from it when fadeIn); the colour stays after a fade out.
    // A running fade is replaced only when force is set.
    void fade(ColorValue color = Color::BLACK, double duration = 1, bool fadeIn = false,
              std::function<void()> onComplete = {}, bool force = false);
    // Ends flash, fade and shake without calling their callbacks.
    void stopFX();

    // Where a world point with a scroll factor appears on this camera, before zoom and angle.
    Point worldToView(const Point& world, const Point& scrollFactor) const;
    // A point of the view (before zoom) turned into camera pixels after zoom about the centre
    // and the camera angle.
    Point viewToCamera(const Point& view) const { return viewMapping().apply(view); }
    // viewToCamera worked out once for the camera as it is now, for mapping many points.
    struct ViewMapping {
        double zoom, centreX, centreY, cosine, sine;
        bool turned;
        Point shake;
        Point apply(const Point& view) const;
    };
    ViewMapping viewMapping() const;

    // Effect state read by the renderer.
    ColorValue flashColor = 0;
    double flashAlpha = 0;
    ColorValue fadeColor = 0;
    double fadeAlpha = 0;
    Point shakeOffset;

    // Follow, shake, flash and fade for one frame.
    void update(double elapsed) override;
    double* numericField(std::string_view name) override;

private:
    void updateFollow();

    double shakeIntensity_ = 0;
    double shakeDuration_ = 0;
    Axes shakeAxes_ = Axes::XY;
    std::function<void()> shakeComplete_;
    double flashDuration_ = 0;
    std::function<void()> flashComplete_;
    double fadeDuration_ = 0;
    bool fadeIn_ = false;
    bool fading_ = false;
    std::function<void()> fadeComplete_;

    static inline const Camera* drawing_ = nullptr;
};

} // namespace engine
