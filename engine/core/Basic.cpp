#include "engine/core/Basic.h"

#include <algorithm>

#include "engine/core/Camera.h"

namespace engine {

void Basic::update(double) {}

void Basic::draw() {}

void Basic::kill() {
    alive = false;
    exists = false;
}

void Basic::revive() {
    alive = true;
    exists = true;
}

void Basic::destroy() {
    exists = false;
    destroyed_ = true;
    cameras.clear();
}

const std::vector<std::shared_ptr<Camera>>& Basic::getCameras() const {
    return cameras.empty() ? Camera::defaultCameras : cameras;
}

bool Basic::onDrawingCamera() const {
    const Camera* cam = Camera::drawing();
    if (!cam) return false;
    for (const auto& c : getCameras())
        if (c.get() == cam) return true;
    return false;
}

double* Basic::numericField(std::string_view) { return nullptr; }

} // namespace engine
