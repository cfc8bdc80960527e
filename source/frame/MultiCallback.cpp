/*
 * Each function handed out by add carries its own key, and calling it moves that key from unfired
 * to fired and lowers numRemaining. The final callback runs from inside the call that brings the
 * count to 0. Functions refer back to the set weakly, so keeping one does not keep the set alive.
 */
#include "frame/MultiCallback.h"

#include "engine/core/Trace.h"

MultiCallback::MultiCallback(std::function<void()> callback, std::optional<std::string> logId)
    : callback(std::move(callback)), logId(std::move(logId)) {}

std::function<void()> MultiCallback::add(const std::string& id) {
    // The running number keeps equal ids apart: two plain adds give "0:untitled" and "1:untitled".
    const std::string key = std::to_string(length) + ":" + id;
    ++length;
    ++numRemaining;
    // The function is also stored in unfired, so a strong pointer here would make the set own
    // itself and never be freed. The set must already be held by a shared pointer, or this one is
    // empty and the function does nothing.
    std::weak_ptr<MultiCallback> self = weak_from_this();
    std::function<void()> func = [self, key] {
        if (auto set = self.lock()) set->fire(key);
    };
    unfired[key] = func;
    return func;
}

void MultiCallback::fire(const std::string& id) {
    auto entry = unfired.find(id);
    // A second call of the same function ends here, so it cannot lower the count twice.
    if (entry == unfired.end()) {
        log("already fired " + id);
        return;
    }
    unfired.erase(entry);
    fired.push_back(id);
    --numRemaining;
    log("fired " + id + ", " + std::to_string(numRemaining) + " remaining");
    // Add every callback before firing any if the final one must run once: add, fire, add, fire
    // reaches 0 twice.
    if (numRemaining == 0) {
        log("all callbacks fired");
        if (callback) callback();
    }
}

std::vector<std::string> MultiCallback::getFired() const { return fired; }

std::vector<std::string> MultiCallback::getUnfired() const {
    std::vector<std::string> ids;
    // Keys come out in text order, not in the order added: "10:a" stands before "2:a".
    for (const auto& entry : unfired) ids.push_back(entry.first);
    return ids;
}

void MultiCallback::log(const std::string& message) const {
    if (logId) ZQ_TRACE(*logId + ": " + message);
}
