#pragma once
// Runs a numbered set of independent jobs on a few worker threads. Each job writes its own
// files, so the output does not depend on the order the workers pick them in. The first
// failure is rethrown once every worker has stopped.
#include <cstddef>
#include <functional>

namespace assetgen {

class JobRunner {
public:
    // Runs job(0) .. job(count - 1), at most `workers` at a time; returns when all have finished.
    static void run(std::size_t count, int workers, const std::function<void(std::size_t)>& job);
};

} // namespace assetgen
