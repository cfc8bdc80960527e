#pragma once
// Where the game loop reads time: a monotonic clock in seconds and a way to wait. The real game
// uses systemClock(); tests and the headless driver pass a ManualClock and step frames exactly.
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double now() = 0;
    // Waits about that many seconds (no wait for 0 or less).
    virtual void sleepFor(double seconds) = 0;
};

// The process's monotonic clock.
std::shared_ptr<Clock> systemClock();

} // namespace engine
