/*
 * Default behaviour for objects in a state: empty frame hooks, life flags that change in pairs,
 * and the choice of cameras. onDrawingCamera looks for Camera::drawing() in the list from
 * getCameras, so an object with an empty list follows later changes to the defaults. A static
 * initialiser registers fields and life methods for access by name.
 */
#include "engine/core/Basic.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"

#include <algorithm>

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

// Leaves alive as it was. Holders of a pointer can still test destroyed(), as Camera::updateFollow
// does with its target.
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

// ---------------------------------------------------------------------------------------------
// By-name members of Basic.

namespace {
const bool basicDeclared = [] {
    Reflection::declare<Basic>("Basic")
        .field("ID", &Basic::ID)
        .field("active", &Basic::active)
        .field("visible", &Basic::visible)
        .field("alive", &Basic::alive)
        .field("exists", &Basic::exists)
        .method("kill",
                [](Basic& b, const Reflection::Args&) {
                    // A virtual call, so a subclass's own kill runs.
                    b.kill();
                    return Value();
                })
        .method("revive",
                [](Basic& b, const Reflection::Args&) {
                    b.revive();
                    return Value();
                })
        .method("destroy", [](Basic& b, const Reflection::Args&) {
            b.destroy();
            return Value();
        });
    return true;
}();
} // namespace

} // namespace engine
