#pragma once
// A counted set of named callbacks: each add() hands out a function, and when every handed-out
// function has fired the final callback runs. Used by the loading screen to wait for its loads.
// Held by shared pointer; a function fired after its set is gone does nothing.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MultiCallback : public std::enable_shared_from_this<MultiCallback> {
public:
    // Called each time the number of unfired callbacks drops to 0.
    std::function<void()> callback;
    // When set, every step is traced with this prefix.
    std::optional<std::string> logId;
    int length = 0;       // callbacks added so far
    int numRemaining = 0; // added and not yet fired
    std::map<std::string, std::function<void()>> unfired;
    std::vector<std::string> fired; // ids in firing order

    explicit MultiCallback(std::function<void()> callback, std::optional<std::string> logId = std::nullopt);

    // A new function registered under "<length>:<id>"; firing it counts it once.
    std::function<void()> add(const std::string& id = "untitled");
    std::vector<std::string> getFired() const;
    std::vector<std::string> getUnfired() const;

private:
    void fire(const std::string& id);
    void log(const std::string& message) const;
};
