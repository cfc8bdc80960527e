#pragma once
// Runs a list of independent jobs on a fixed number of worker threads. Each job writes its
// own files, so the output does not depend on which thread ran which job.
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class JobRunner {
public:
    struct Job {
        std::string name;            // shown when the job fails
        std::function<void()> run;
    };

    // Runs every job, at most `threads` at a time; returns when all have finished.
    static void runAll(const std::vector<Job>& jobs, int threads);
};

} // namespace assetgen
