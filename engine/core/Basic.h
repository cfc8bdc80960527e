#pragma once
// The root of everything that lives in a state: the update/draw switches (active, visible),
// the life flags (alive, exists), an ID and the cameras it draws on. Display objects are held by
// shared_ptr; anything that only watches one (tweens, timers, trackers) holds a weak_ptr.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Camera;

class Basic : public std::enable_shared_from_this<Basic> {
public:
    Basic() = default;
    virtual ~Basic() = default;
    Basic(const Basic&) = delete;
    Basic& operator=(const Basic&) = delete;

    // Free for the game's use.
    int ID = -1;
    // Updated each frame while true.
    bool active = true;
    // Drawn each frame while true.
    bool visible = true;
    // Game-level life; kill() clears it.
    bool alive = true;
    // False means neither updated nor drawn; kill() clears it too.
    bool exists = true;
    // The cameras this object draws on; empty means Camera::defaultCameras.
    std::vector<std::shared_ptr<Camera>> cameras;

    // One logic step of `elapsed` seconds.
    virtual void update(double elapsed);
    // Submits this object to the renderer for the camera being drawn (Camera::drawing()).
    virtual void draw();
    // alive = exists = false.
    virtual void kill();
    // alive = exists = true.
    virtual void revive();
    // Releases what the object holds; it must not be used afterwards (it stops existing).
    virtual void destroy();
    bool destroyed() const { return destroyed_; }

    // The cameras actually used: `cameras`, or the default list when that is empty.
    const std::vector<std::shared_ptr<Camera>>& getCameras() const;
    // True when the camera being drawn is one of getCameras().
    bool onDrawingCamera() const;

    // The numeric field of that name, for tweens and by-name writes; null when there is none.
    // Subclasses add theirs and fall back to the base.
    virtual double* numericField(std::string_view name);

private:
    bool destroyed_ = false;
};

} // namespace engine
