#include "common/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>

namespace assetgen {

void JobRunner::runAll(const std::vector<Job>& jobs, int threads) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "assetgen: job %s failed: %s\n", jobs[i].name.c_str(), e.what());
            }
        }
    };
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
}

} // namespace assetgen
