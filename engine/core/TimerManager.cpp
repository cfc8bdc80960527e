#include "engine/core/TimerManager.h"

#include <algorithm>

#include "engine/core/Timer.h"

namespace engine {

void TimerManager::add(const std::shared_ptr<Timer>& timer) {
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void TimerManager::remove(const Timer& timer) {
    std::erase_if(timers_, [&](const std::shared_ptr<Timer>& t) { return t.get() == &timer; });
}

void TimerManager::update(double elapsed) {
    // Walk a copy: callbacks start, cancel and restart timers. The buffer keeps its capacity.
    walking_.assign(timers_.begin(), timers_.end());
    for (const auto& timer : walking_) {
        if (timer->active && !timer->finished) timer->update(elapsed);
    }
    walking_.clear();
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->finished; });
}

void TimerManager::clear() { timers_.clear(); }

std::size_t TimerManager::size() const { return timers_.size(); }

} // namespace engine
