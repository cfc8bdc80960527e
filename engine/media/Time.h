#pragma once
// Wall-clock and monotonic time for the game: milliseconds since the epoch, local date text,
// a monotonic tick count, and sleeping the calling thread.
#include <cstdint>
#include <string>

namespace engine {

class Time {
public:
    // Milliseconds since 1970-01-01 UTC.
    static std::int64_t now();
    // Milliseconds since an arbitrary start, never going backwards (as a 32-bit int it wraps after ~24 days).
    static int ticks();
    // Seconds on the monotonic clock, for measuring intervals.
    static double monotonicSeconds();
    // Local time of an epoch-ms value formatted with strftime codes ("%Y-%m-%d %H:%M:%S").
    static std::string formatLocal(std::int64_t epochMs, const std::string& format = "%Y-%m-%d %H:%M:%S");
    // Day of the week of an epoch-ms value in local time, 0 = Sunday.
    static int localDayOfWeek(std::int64_t epochMs);
    static void sleep(double seconds);
};

} // namespace engine
