/*
 * Counts seconds and calls back at the end of each loop. run() resets the counters and joins the
 * manager, whose steps then reach update(); reset() goes through run() again, while cancel()
 * leaves without a callback.
 */
#include "engine/core/Timer.h"

#include "engine/core/Basic.h"
#include "engine/core/G.h"
#include "engine/core/Math.h"
#include "engine/core/TimerManager.h"

namespace engine {

Timer::Timer(TimerManager* manager) : manager_(manager ? manager : &G::timers()) {}

std::shared_ptr<Timer> Timer::start(double seconds, Callback callback, int loopCount) {
    auto timer = std::make_shared<Timer>();
    timer->run(seconds, std::move(callback), loopCount);
    return timer;
}

Timer& Timer::run(double seconds, Callback callback, int loopCount) {
    time = seconds < 0 ? 0 : seconds;
    loops = loopCount < 0 ? 0 : loopCount;
    onComplete = std::move(callback);
    // An owner that was never set looks the same as an expired one, so this records which it is;
    // set owner before calling run().
    hasOwner_ = !owner.expired();
    timeCounter_ = 0;
    loopsCounter_ = 0;
    active = true;
    finished = false;
    manager_->add(shared_from_this());
    return *this;
}

Timer& Timer::reset(double newTime) {
    if (newTime < 0) newTime = time;
    return run(newTime, onComplete, loops);
}

void Timer::cancel() {
    finished = true;
    active = false;
    manager_->remove(*this);
}

bool Timer::ownerGone() const {
    if (!hasOwner_) return false;
    auto o = owner.lock();
    return !o || o->destroyed();
}

void Timer::update(double elapsed) {
    if (!active || finished) return;
    if (ownerGone()) {
        cancel();
        return;
    }
    timeCounter_ += elapsed;
    // With time 0.1 and a step of 0.25, an endless timer fires twice and keeps 0.05 for the next
    // step.
    while (active && !finished && timeCounter_ + Math::TIME_EPSILON >= time) {
        timeCounter_ -= time;
        // The epsilon can end a loop slightly early, which would leave a negative remainder.
        if (timeCounter_ < 0) timeCounter_ = 0;
        ++loopsCounter_;
        if (loops > 0 && loopsCounter_ >= loops) finished = true;
        if (onComplete) onComplete(*this);
        if (ownerGone()) {
            cancel();
            return;
        }
        // A zero-length forever timer fires once a frame, not endlessly.
        if (time <= 0) break;
    }
    if (finished) active = false;
}

} // namespace engine
