#pragma once
// Runs timers each frame. The game steps the global one (G::timers()) after the state update,
// also while an overlay is open, and clears it at every screen switch.
#include <memory>
#include <vector>

namespace engine {

class Timer;

class TimerManager {
public:
    void add(const std::shared_ptr<Timer>& timer);
    void remove(const Timer& timer);
    // Advances every running timer; timers that finish leave the manager.
    void update(double elapsed);
    // Drops every timer without calling back.
    void clear();
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> walking_;
};

} // namespace engine
