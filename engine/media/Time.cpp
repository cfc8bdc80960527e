/*
 * Wraps the system and steady clocks, local calendar conversion and thread sleep. Dates come from
 * the wall clock, which can be set back; intervals come from the steady one.
 */
#include "engine/media/Time.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace engine {

namespace {

std::tm localTime(std::int64_t epochMs) {
    // Whole seconds only: 1999 ms counts as second 1.
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

} // namespace

std::int64_t Time::now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Time::ticks() {
    using namespace std::chrono;
    // Set by the first call, which therefore returns about 0.
    static const auto start = steady_clock::now();
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

double Time::monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string Time::formatLocal(std::int64_t epochMs, const std::string& format) {
    const std::tm parts = localTime(epochMs);
    char buffer[256];
    // strftime returns 0 when the text and its terminator exceed 256 bytes, which gives an empty
    // string.
    const std::size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &parts);
    return std::string(buffer, n);
}

int Time::localDayOfWeek(std::int64_t epochMs) { return localTime(epochMs).tm_wday; }

void Time::sleep(double seconds) {
    // Zero, negative and NaN durations return at once.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace engine
