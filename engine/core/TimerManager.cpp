/*
 * Instantiates the TaskList code for Timer here, where Timer is complete.
 */
#include "engine/core/TimerManager.h"

#include "engine/core/Timer.h"

namespace engine {

template class TaskList<Timer>;

} // namespace engine
