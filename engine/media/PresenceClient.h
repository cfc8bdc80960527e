#pragma once
// Rich presence on the desktop chat client, through its local connection: a Unix socket
// "discord-ipc-0" to "-9" in $XDG_RUNTIME_DIR (else $TMPDIR, else /tmp), carrying frames of a
// little-endian opcode and length followed by JSON (0 handshake, 1 message, 2 close, 3 ping,
// 4 pong). initialize() returns at once; a connection thread of its own connects, says hello,
// sends the latest presence and reconnects when the client goes away. Ready, error and
// disconnect reports reach the handlers only inside runCallbacks(), on the caller's thread.
// Frames from the peer are length-checked; unreadable ones are ignored, oversized ones end the
// connection. An empty application id leaves presence off.
#include "engine/media/PresenceRecord.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PresenceClient {
public:
    struct Handlers {
        std::function<void()> ready;
        std::function<void(int code, const std::string& message)> errored;
        std::function<void(int code, const std::string& message)> disconnected;
    };

    PresenceClient();
    ~PresenceClient();
    PresenceClient(const PresenceClient&) = delete;
    PresenceClient& operator=(const PresenceClient&) = delete;

    // Starts the connection thread (once; later calls while running do nothing). Any thread.
    void initialize(const std::string& applicationId, Handlers handlers);
    // Hands the record over; the connection thread sends it (now, or once connected).
    void updatePresence(const PresenceRecord& record);
    // Runs the handlers of everything reported since the last call.
    void runCallbacks();
    // Stops the thread and closes the connection; safe to call again, or without a start, from any thread.
    void shutdown();
    bool running() const;

    // Where the sockets are looked for; empty restores the default (tests use a temporary folder).
    static void setSocketFolder(const std::string& folder);
    static std::string socketFolder();
    // Seconds between connection attempts at first (doubles up to 30 s while the client is absent).
    static void setRetryDelay(double seconds);

private:
    struct Event {
        enum Kind { Ready, Error, Disconnected } kind;
        int code = 0;
        std::string message;
    };
    void run();
    bool connectOnce(int& fd);
    bool serve(int fd);
    bool sendFrame(int fd, int opcode, const std::string& json);
    void report(Event event);
    bool sleepUnlessStopped(double seconds);

    mutable std::mutex lifecycle_; // initialize and shutdown may come from different threads
    std::string applicationId_;
    Handlers handlers_;
    std::thread thread_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::optional<PresenceRecord> pending_;
    bool dirty_ = false;
    std::deque<Event> events_;
    int wakeFd_[2] = {-1, -1}; // for the whole life of the client, so any thread may write
    unsigned nonce_ = 0;
};

} // namespace engine
