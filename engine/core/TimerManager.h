#pragma once
// Runs timers each frame. The game steps the global one (G::timers()) after the state update,
// also while an overlay is open, and clears it at every screen switch. Timers that finish leave
// the manager.
#include "engine/core/TaskList.h"

namespace engine {

class Timer;

class TimerManager : public TaskList<Timer> {};

extern template class TaskList<Timer>;

} // namespace engine
