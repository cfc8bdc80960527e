#pragma once
// A countdown that calls back when it runs out, once or a number of loops (0 loops = forever).
// Timers are run by a TimerManager (the global one, G::timers(), unless given another), which
// keeps them alive while they run, so callers may drop the handle. A timer with an owner stops
// quietly once the owner is gone or destroyed. Inside the callback `time` may be changed to set
// the next interval. Make timers with std::make_shared (or Timer::start): running one hands
// the manager a shared reference to it.
#include <functional>
#include <memory>

namespace engine {

class Basic;
class TimerManager;

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    // An idle timer on a manager (null = the global manager).
    explicit Timer(TimerManager* manager = nullptr);

    // Makes and starts a timer on the global manager.
    static std::shared_ptr<Timer> start(double time, Callback onComplete = {}, int loops = 1);
    // (Re)starts this timer: time seconds per loop, callback at the end of each loop.
    Timer& run(double time, Callback onComplete = {}, int loops = 1);
    // Starts over with a new interval (a negative one keeps the current) and the same loops.
    Timer& reset(double newTime = -1);
    // Stops and leaves the manager without calling back.
    void cancel();

    // Seconds per loop.
    double time = 0;
    // Loops to run; 0 means forever.
    int loops = 1;
    // Counts while true; a paused timer keeps its place.
    bool active = false;
    // True once the last loop ended (or after cancel).
    bool finished = false;
    // Stops the timer when this object is gone or destroyed.
    std::weak_ptr<Basic> owner;
    Callback onComplete;

    double elapsedTime() const { return timeCounter_; }
    int elapsedLoops() const { return loopsCounter_; }
    double timeLeft() const { return time - timeCounter_; }
    // Loops still to come (0 for a forever timer).
    int loopsLeft() const { return loops > 0 ? loops - loopsCounter_ : 0; }
    // 0..1 through the current loop.
    double progress() const { return time > 0 ? timeCounter_ / time : 0; }

    // Advances by elapsed seconds; calls back once per loop ended (the manager calls this).
    void update(double elapsed);
    // True once the timer is over and leaves its manager.
    bool retired() const { return finished; }

private:
    bool ownerGone() const;

    TimerManager* manager_;
    double timeCounter_ = 0;
    int loopsCounter_ = 0;
    bool hasOwner_ = false;
};

} // namespace engine
