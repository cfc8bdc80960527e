#pragma once
// Runs tweens each frame. The game steps the global one (G::tweens()) before the state update,
// also while an overlay is open, and drops its tweens (no callbacks) just before every screen
// switch. A step first advances every active tween, then finishes the ones that reached their
// end, calling their completion handlers in the order the tweens were started. Ended tweens
// leave the manager, except PERSIST ones, which stay to be started again.
#include "engine/core/TaskList.h"

#include <string>
#include <vector>

namespace engine {

class Basic;
class Tween;

class TweenManager : public TaskList<Tween> {
public:
    // Advances every tween, then finishes those that ended (see the class comment).
    void update(double elapsed);
    // True while update() runs.
    bool stepping() const { return stepping_; }
    // Drops the tweens acting on target (on any of `fields`, or all when empty).
    void cancelTweensOf(const Basic* target, const std::vector<std::string>& fields = {});

private:
    bool stepping_ = false;
    std::vector<std::shared_ptr<Tween>> ending_;
};

extern template class TaskList<Tween>;

} // namespace engine
