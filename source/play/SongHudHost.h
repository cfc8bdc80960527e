#pragma once
// What the song screen's head-up display needs of the screen it is built on: a place for its
// objects, the HUD camera they are drawn on, and the object whose fields the bars read by name.
// The song screen implements this; tests implement it with a recorder.
#include <memory>

namespace engine {
class Basic;
class Camera;
} // namespace engine

class SongHudHost {
public:
    virtual ~SongHudHost() = default;

    // Adds an object to the screen, in front of everything already on it.
    virtual void addHudObject(const std::shared_ptr<engine::Basic>& object) = 0;
    // The HUD camera.
    virtual std::shared_ptr<engine::Camera> hudCamera() const = 0;
    // The object whose fields "health" and "songPositionBar" the bars show; null leaves the bars
    // at their set values.
    virtual std::shared_ptr<engine::Basic> barSource() = 0;
};
