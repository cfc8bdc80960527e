/*
 * Steps a shared list of running blinks, one live entry per object. flicker() and stopFlickering()
 * only mark old entries done; updateAll() skips those and erases them at its end. The list holds
 * weak pointers, so a blink never keeps its object alive.
 */
#include "engine/core/Flicker.h"

#include "engine/core/Basic.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct Running {
    std::weak_ptr<Basic> object;
    // Compared by address only; find() also requires the weak pointer to be live, since a new
    // object can reuse a dead one's address.
    const Basic* key;
    double duration;
    double interval;
    bool endVisibility;
    std::function<void()> onComplete;
    std::function<void()> onProgress;
    double elapsed = 0;
    double sinceToggle = 0;
    bool done = false;
};

std::vector<Running>& running() {
    static std::vector<Running> list;
    return list;
}

Running* find(const Basic* object) {
    for (auto& r : running())
        if (r.key == object && !r.done && !r.object.expired()) return &r;
    return nullptr;
}
} // namespace

void Flicker::flicker(const std::shared_ptr<Basic>& object, double duration, double interval, bool endVisibility,
                      bool forceRestart, std::function<void()> onComplete, std::function<void()> onProgress) {
    if (!object) return;
    if (Running* r = find(object.get())) {
        // Without forceRestart the new request is dropped, its callbacks included.
        if (!forceRestart) return;
        r->done = true;
    }
    // The blink starts hidden, and a non-positive interval becomes 0.04, because updateAll() would
    // toggle forever on zero.
    object->visible = false;
    running().push_back({object, object.get(), duration, interval > 0 ? interval : 0.04, endVisibility,
                         std::move(onComplete), std::move(onProgress)});
}

bool Flicker::isFlickering(const Basic* object) { return find(object) != nullptr; }

void Flicker::stopFlickering(const Basic* object) {
    if (Running* r = find(object)) {
        r->done = true;
        if (auto o = r->object.lock()) o->visible = r->endVisibility;
    }
}

void Flicker::updateAll(double elapsed) {
    auto& list = running();
    // Callbacks may start new flickers (appended); walk by index over the current count.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].done) continue;
        auto object = list[i].object.lock();
        if (!object || object->destroyed()) {
            list[i].done = true;
            continue;
        }
        list[i].elapsed += elapsed;
        list[i].sinceToggle += elapsed;
        // A long frame toggles several times and carries the remainder over, so the rhythm does
        // not drift with the frame rate.
        while (list[i].sinceToggle + Math::TIME_EPSILON >= list[i].interval) {
            list[i].sinceToggle -= list[i].interval;
            object->visible = !object->visible;
            if (list[i].onProgress) {
                // Copied because the callback may start a flicker, and growing the list can move
                // the stored function while it runs.
                auto progress = list[i].onProgress;
                progress();
            }
        }
        if (list[i].duration > 0 && list[i].elapsed + Math::TIME_EPSILON >= list[i].duration) {
            // Marked done before the callback, so onComplete can start a fresh flicker on the same
            // object.
            list[i].done = true;
            object->visible = list[i].endVisibility;
            if (list[i].onComplete) {
                auto complete = std::move(list[i].onComplete);
                complete();
            }
        }
    }
    std::erase_if(list, [](const Running& r) { return r.done; });
}

void Flicker::clearAll() { running().clear(); }

} // namespace engine
