#pragma once
// Runs tweens each frame. The game steps the global one (G::tweens()) after the state update,
// also while an overlay is open, and clears it (no callbacks) at every screen switch. Ended
// tweens leave the manager, except PERSIST ones, which stay to be started again.
#include <string>
#include <vector>

#include "engine/core/TaskList.h"

namespace engine {

class Basic;
class Tween;

class TweenManager : public TaskList<Tween> {
public:
    // Drops the tweens acting on target (on any of `fields`, or all when empty).
    void cancelTweensOf(const Basic* target, const std::vector<std::string>& fields = {});
};

extern template class TaskList<Tween>;

} // namespace engine
