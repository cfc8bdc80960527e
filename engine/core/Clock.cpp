/*
 * Implements Clock on the steady clock: now() counts seconds from the moment the object was built,
 * so each systemClock() call returns a clock with its own zero point.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
class SystemClock : public Clock {
public:
    double now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    void sleepFor(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
} // namespace

std::shared_ptr<Clock> systemClock() { return std::make_shared<SystemClock>(); }

} // namespace engine
