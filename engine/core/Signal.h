#pragma once
// A list of listeners called in order on dispatch. add keeps a listener until removed; addOnce
// drops it after its first call. Listeners may add or remove listeners while being dispatched.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::size_t;

    // Adds a listener; the handle removes it again.
    Handle add(Listener fn) { return push(std::move(fn), false); }
    // Adds a listener that is removed after its first call.
    Handle addOnce(Listener fn) { return push(std::move(fn), true); }
    void remove(Handle handle) {
        for (auto& e : entries_)
            if (e.handle == handle) e.fn = nullptr;
    }
    void removeAll() {
        for (auto& e : entries_) e.fn = nullptr;
    }
    // Listeners kept now.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            if (e.fn) ++n;
        return n;
    }
    bool empty() const {
        for (const auto& e : entries_)
            if (e.fn) return false;
        return true;
    }
    // Calls every listener present when the dispatch starts.
    void dispatch(Args... args) {
        std::size_t count = entries_.size();
        ++dispatching_;
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].fn) continue;
            Listener fn = entries_[i].fn;
            if (entries_[i].once) entries_[i].fn = nullptr;
            fn(args...);
        }
        if (--dispatching_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

private:
    struct Entry {
        Handle handle;
        Listener fn;
        bool once;
    };
    Handle push(Listener fn, bool once) {
        entries_.push_back({++lastHandle_, std::move(fn), once});
        return lastHandle_;
    }
    std::vector<Entry> entries_;
    Handle lastHandle_ = 0;
    int dispatching_ = 0;
};

} // namespace engine
