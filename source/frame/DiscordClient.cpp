/*
 * Drives a presence backend from one background thread and lets other threads push records to it.
 * The installed backend becomes the active one when the thread is started and stays active until
 * the stop, so a backend installed in between waits for the next start. Backend calls are made
 * under one recursive mutex, while a second mutex guards the stop flag and the loop's wait.
 * Records pushed while no backend is active are dropped, not kept for later.
 */
#include "frame/DiscordClient.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"
#include "engine/media/Time.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The one presence thread of the process and what it drives. Stopped and joined at the latest
// when the process exits, so the thread never outlives the backend.
struct PresenceThread {
    std::recursive_mutex backendMutex; // the handlers call back into the backend from process()
    std::shared_ptr<PresenceBackend> installed;
    std::shared_ptr<PresenceBackend> active; // the backend the running thread drives
    std::string applicationId;

    // Guards stopping. It is not held during a backend call, so a slow backend cannot hold up a
    // stop request.
    std::mutex loopMutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;

    void stop() {
        {
            // Setting the flag under the mutex keeps the loop from missing it between its check
            // and its wait.
            std::lock_guard<std::mutex> lock(loopMutex);
            stopping = true;
        }
        wake.notify_all();
        // The join must come before backendMutex is taken: the loop needs that mutex to finish its
        // current process() call, so holding it here would deadlock.
        if (thread.joinable()) thread.join();
        std::lock_guard<std::recursive_mutex> lock(backendMutex);
        if (active) active->shutdown();
        active.reset();
        std::lock_guard<std::mutex> loopLock(loopMutex);
        // Cleared so that a later initialize() can start a new thread whose loop does not end at
        // once.
        stopping = false;
    }

    ~PresenceThread() { stop(); }
};

PresenceThread& presence() {
    static PresenceThread instance;
    return instance;
}

constexpr auto processInterval = std::chrono::seconds(2);

// Whole seconds of a time in ms, truncated toward zero, keeping the low 32 bits.
std::int32_t toSeconds32(double ms) {
    // For example, 3000000000000 ms is 3000000000 s, which wraps to -1294967296, and -1500 ms
    // gives -1. A NaN or infinite time gives 0.
    const double seconds = std::trunc(ms / 1000.0);
    if (!std::isfinite(seconds)) return 0;
    const double low = std::fmod(seconds, 4294967296.0);
    // The step through a signed 64-bit integer is needed for negative times, because converting a
    // negative double such as -1.0 straight to an unsigned type is undefined.
    const auto wrapped = static_cast<std::int64_t>(low);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

} // namespace

void DiscordClient::setApplicationId(const std::string& id) {
    std::lock_guard<std::recursive_mutex> lock(presence().backendMutex);
    presence().applicationId = id;
}

std::string DiscordClient::applicationId() {
    std::lock_guard<std::recursive_mutex> lock(presence().backendMutex);
    return presence().applicationId;
}

void DiscordClient::setBackend(std::shared_ptr<PresenceBackend> backend) {
    std::lock_guard<std::recursive_mutex> lock(presence().backendMutex);
    presence().installed = std::move(backend);
}

void DiscordClient::initialize() {
    PresenceThread& p = presence();
    // The thread stays joinable until stop() joins it, so a repeated call starts no second one.
    // active is set before the thread exists because presenceLoop() uses it without a null check.
    if (!p.thread.joinable()) {
        std::lock_guard<std::recursive_mutex> lock(p.backendMutex);
        if (p.installed && !p.applicationId.empty()) {
            p.active = p.installed;
            p.thread = std::thread(presenceLoop);
        }
    }
    ZQ_TRACE("Discord Client initialized");
}

void DiscordClient::initializeFromSave() {
    const engine::Dynamic stored = engine::G::save().data.get(clientIdKey);
    // A value that is not a text becomes an empty id here. Whatever the outcome, the result
    // replaces an id set earlier, and an empty one keeps initialize() from starting the thread.
    std::string id = stored.isString() ? stored.asString() : std::string();
    const bool digits =
        !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!stored.isNull() && !id.empty() && !digits) {
        ZQ_TRACE(std::string("the save key \"") + clientIdKey +
                 "\" is not an application id of digits; presence stays off");
        id.clear();
    } else if (!stored.isNull() && !stored.isString()) {
        ZQ_TRACE(std::string("the save key \"") + clientIdKey + "\" is not a text; presence stays off");
    }
    setApplicationId(id);
    initialize();
}

void DiscordClient::shutdown() { presence().stop(); }

bool DiscordClient::running() { return presence().thread.joinable(); }

void DiscordClient::presenceLoop() {
    PresenceThread& p = presence();
    ZQ_TRACE("Discord Client starting...");
    {
        std::lock_guard<std::recursive_mutex> lock(p.backendMutex);
        p.active->start(p.applicationId, {onReady, onError, onDisconnected});
    }
    ZQ_TRACE("Discord Client started.");
    std::unique_lock<std::mutex> loopLock(p.loopMutex);
    while (!p.stopping) {
        // The loop mutex is released while the backend works. The wait below checks the flag
        // before sleeping, then ends after 2 s or as soon as stop() wakes it.
        loopLock.unlock();
        {
            std::lock_guard<std::recursive_mutex> lock(p.backendMutex);
            p.active->process();
        }
        loopLock.lock();
        p.wake.wait_for(loopLock, processInterval, [&p] { return p.stopping; });
    }
}

engine::PresenceRecord DiscordClient::presenceRecord(const std::string& details,
                                                     const std::optional<std::string>& state,
                                                     const std::optional<std::string>& smallImageKey,
                                                     std::optional<bool> startNow, std::optional<double> timeLeft,
                                                     std::int64_t nowMs) {
    // With startNow, nowMs 1700000000000 and timeLeft 90000, the record gets start 1700000000 and
    // end 1700000090. Without startNow the start is 0, and a timeLeft of 0 leaves the end at 0.
    const double start = startNow.value_or(false) ? static_cast<double>(nowMs) : 0.0;
    const double left = timeLeft.value_or(0);
    const double end = left > 0 ? left + start : left;
    return {details, state, "icon", "velvetduskzemtor", smallImageKey, toSeconds32(start), toSeconds32(end)};
}

void DiscordClient::changePresence(const std::string& details, const std::optional<std::string>& state,
                                   const std::optional<std::string>& smallImageKey, std::optional<bool> startNow,
                                   std::optional<double> timeLeft) {
    PresenceThread& p = presence();
    std::lock_guard<std::recursive_mutex> lock(p.backendMutex);
    if (!p.active) return;
    p.active->presence(presenceRecord(details, state, smallImageKey, startNow, timeLeft, engine::Time::now()));
}

void DiscordClient::onReady() {
    PresenceThread& p = presence();
    std::lock_guard<std::recursive_mutex> lock(p.backendMutex);
    if (p.active) p.active->presence({"In the Menus", std::nullopt, "icon", "velvetduskzemtor", std::nullopt, 0, 0});
}

void DiscordClient::onError(int code, const std::string& message) {
    ZQ_TRACE("Error! " + std::to_string(code) + " : " + message);
}

void DiscordClient::onDisconnected(int code, const std::string& message) {
    ZQ_TRACE("Disconnected! " + std::to_string(code) + " : " + message);
}
