#pragma once
// A small value written by one thread and read by others without locks: the writer bumps a
// sequence number around each store, and a reader retries when the number moved under it.
// The value is kept in atomic words, so readers never see a torn value.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

template <typename T>
class SeqLocked {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr std::size_t Words = (sizeof(T) + 7) / 8;

public:
    explicit SeqLocked(const T& value = T{}) { store(value); }

    // One writer at a time.
    void store(const T& value) {
        std::uint64_t words[Words] = {};
        std::memcpy(words, &value, sizeof(T));
        const std::uint32_t s = sequence_.load(std::memory_order_relaxed);
        sequence_.store(s + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        for (std::size_t i = 0; i < Words; ++i) words_[i].store(words[i], std::memory_order_relaxed);
        sequence_.store(s + 2, std::memory_order_release);
    }

    T load() const {
        std::uint64_t words[Words];
        for (;;) {
            const std::uint32_t before = sequence_.load(std::memory_order_acquire);
            for (std::size_t i = 0; i < Words; ++i) words[i] = words_[i].load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if (!(before & 1) && sequence_.load(std::memory_order_relaxed) == before) break;
        }
        T value;
        std::memcpy(&value, words, sizeof(T));
        return value;
    }

private:
    std::atomic<std::uint32_t> sequence_{0};
    std::atomic<std::uint64_t> words_[Words];
};

} // namespace engine
