/*
 * Keeps the camera list and Camera::defaultCameras in step: a camera added here may join both,
 * while removal and reset clean both. add() skips null and entries already present, so calling it
 * again neither duplicates nor reorders a camera.
 */
#include "engine/core/CameraFrontEnd.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Camera> CameraFrontEnd::add(const std::shared_ptr<Camera>& camera, bool defaultDrawTarget) {
    if (!camera) return camera;
    if (std::find(list.begin(), list.end(), camera) == list.end()) list.push_back(camera);
    auto& defaults = Camera::defaultCameras;
    if (defaultDrawTarget && std::find(defaults.begin(), defaults.end(), camera) == defaults.end())
        defaults.push_back(camera);
    return camera;
}

void CameraFrontEnd::remove(const std::shared_ptr<Camera>& camera) {
    std::erase(list, camera);
    std::erase(Camera::defaultCameras, camera);
}

void CameraFrontEnd::reset(std::shared_ptr<Camera> camera) {
    list.clear();
    Camera::defaultCameras.clear();
    if (!camera) camera = std::make_shared<Camera>();
    add(camera, true);
}

const std::shared_ptr<Camera>& CameraFrontEnd::main() const {
    // Static, so the returned reference stays valid after the call.
    static const std::shared_ptr<Camera> none;
    return list.empty() ? none : list.front();
}

void CameraFrontEnd::update(double elapsed) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The copied pointer keeps the camera alive even if its own update() removes it from the
        // list.
        std::shared_ptr<Camera> cam = list[i];
        if (cam->exists && cam->active) cam->update(elapsed);
    }
}

} // namespace engine
