#pragma once
// A Basic with a place in the world: position and hit box (x, y, width, height), motion
// (velocity and acceleration integrated every update while `moves`), how it follows the camera
// (scrollFactor) and its rotation angle in degrees.
#include "engine/core/Axes.h"
#include "engine/core/Basic.h"
#include "engine/core/Point.h"

namespace engine {

class Object : public Basic {
public:
    Object(double x = 0, double y = 0, double width = 0, double height = 0);

    double x = 0;
    double y = 0;
    // The hit box size.
    double width = 0;
    double height = 0;
    // Degrees, clockwise, about the origin when drawn.
    double angle = 0;
    // Pixels per second, and per second squared.
    Point velocity;
    Point acceleration;
    // Speed limits per axis; 0 means no limit.
    Point maxVelocity;
    // Degrees per second.
    double angularVelocity = 0;
    // Whether update() integrates the motion above.
    bool moves = true;
    // How much of the camera scroll applies: 1 moves with the world, 0 stays on screen.
    Point scrollFactor{1, 1};

    void update(double elapsed) override;

    void setPosition(double px = 0, double py = 0);
    void setSize(double w, double h);
    // Centres the hit box on the game area (G::width x G::height) along the given axes.
    virtual Object& screenCenter(Axes axes = Axes::XY);
    // The centre of the hit box in world space.
    Point getMidpoint() const;
    // Position on the camera (default: the first camera): world minus scroll times scrollFactor.
    virtual Point getScreenPosition(const Camera* camera = nullptr) const;
    // True when the hit boxes share some area (world space).
    bool overlaps(const Object& other) const;

    double* numericField(std::string_view name) override;

protected:
    // Advances velocity by acceleration and position by velocity over `elapsed` seconds.
    void updateMotion(double elapsed);
};

} // namespace engine
