#pragma once
// The mouse in game coordinates (the 1280 x 720 game area, whatever the window size): position,
// left and right buttons, the wheel turn of this frame, and whether the pointer is shown.
// x and y are world coordinates in the main camera (its scroll and zoom about the view centre
// applied). Tests move the mouse and press buttons directly; changes show from the next update().
#include "engine/core/Point.h"
#include "engine/media/ButtonStates.h"

namespace engine {

class Camera;
class Object;

class Mouse {
public:
    Mouse();

    // Position in the main camera's world (whole numbers) and on the game screen.
    int x = 0, y = 0;
    double screenX = 0, screenY = 0;
    // Signed wheel turn this frame (positive away from the user).
    int wheel = 0;
    // Whether the pointer is shown over the window.
    bool visible = true;

    bool pressed() const { return buttons_.pressed(Left); }
    bool justPressed() const { return buttons_.justPressed(Left); }
    bool justReleased() const { return buttons_.justReleased(Left); }
    bool pressedRight() const { return buttons_.pressed(Right); }
    bool justPressedRight() const { return buttons_.justPressed(Right); }
    bool justReleasedRight() const { return buttons_.justReleased(Right); }

    // Input, from the platform events (already in game coordinates) or from tests.
    void moveTo(double gameX, double gameY);
    void pressButton(bool right = false) { buttons_.press(right ? Right : Left); }
    void releaseButton(bool right = false) { buttons_.release(right ? Right : Left); }
    void turnWheel(int amount) { pendingWheel_ += amount; }
    // The pointer in a camera's view (zoom undone, scroll not added); the main camera by default.
    Point getScreenPosition(const Camera* camera = nullptr) const;
    // The pointer in the world as seen through a camera; the main camera by default.
    Point getWorldPosition(const Camera* camera = nullptr) const;
    // True when the pointer is over the object's box as the camera shows it.
    bool overlaps(const Object& object, const Camera* camera = nullptr) const;
    // Starts a frame.
    void update();
    void reset();

    // Window pixels to game coordinates: the game area's offset in the window and its scale.
    void setViewport(double offsetX, double offsetY, double scale);
    void moveToWindowPixel(double windowX, double windowY);

    static Mouse& global();

private:
    enum Button { Left = 0, Right = 1 };

    ButtonStates buttons_;
    int pendingWheel_ = 0;
    double viewX_ = 0, viewY_ = 0, viewScale_ = 1;
    double pendingX_ = 0, pendingY_ = 0;
};

} // namespace engine
