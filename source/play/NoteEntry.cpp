/*
 * Hands out entry ids from one atomic counter starting at 1.
 */
#include "play/NoteEntry.h"

#include <atomic>

std::uint64_t NoteEntry::newId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
