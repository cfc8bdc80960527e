/*
 * Workers draw job numbers from one shared atomic counter until it reaches count, and the calling
 * thread works alongside them.
 */
#include "common/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

void JobRunner::run(std::size_t count, int workers, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // A thrown job does not stop the loop, so the remaining jobs still run.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // With count 0 this still gives 1, and work() returns at once.
    const int n = std::max(1, std::min<int>(workers, static_cast<int>(count)));
    std::vector<std::thread> threads;
    for (int i = 1; i < n; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    // Read without the lock, since the joins have ended every other writer.
    if (failure) std::rethrow_exception(failure);
}

} // namespace assetgen
