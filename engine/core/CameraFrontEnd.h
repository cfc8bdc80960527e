#pragma once
// The game's camera list, drawn in order (later cameras over earlier ones). The first camera is
// the main one (G::camera()). reset() starts over with one camera that also becomes the only
// default camera for new objects.
#include "engine/core/Camera.h"

#include <memory>
#include <vector>

namespace engine {

class CameraFrontEnd {
public:
    std::vector<std::shared_ptr<Camera>> list;

    // Appends a camera; with defaultDrawTarget it also joins Camera::defaultCameras.
    std::shared_ptr<Camera> add(const std::shared_ptr<Camera>& camera, bool defaultDrawTarget = true);
    // Takes a camera out of the list (and of the defaults).
    void remove(const std::shared_ptr<Camera>& camera);
    // Replaces every camera with `camera` (a fresh one when null), which becomes the main and the
    // only default camera.
    void reset(std::shared_ptr<Camera> camera = nullptr);
    // The first camera; null when the list is empty.
    const std::shared_ptr<Camera>& main() const;
    // Updates every camera that exists and is active.
    void update(double elapsed);
};

} // namespace engine
