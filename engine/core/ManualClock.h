#pragma once
// A clock that moves only when told: advance() by hand, and sleepFor() advances it by the time
// asked. Lets tests and the headless driver run the loop with exact frame times.
#include "engine/core/Clock.h"

namespace engine {

class ManualClock : public Clock {
public:
    double now() override { return time_; }
    void sleepFor(double seconds) override {
        if (seconds > 0) time_ += seconds;
    }
    void advance(double seconds) { time_ += seconds; }

private:
    double time_ = 0;
};

} // namespace engine
