/*
 * Carries the latest presence record from the game to the local chat client on a background thread
 * that alternates between connecting, serving and waiting. updatePresence() leaves the record
 * under lock_ and writes a byte to the wake-up pipe; serve() sleeps in poll() on that pipe and the
 * socket, so either can rouse it. Reports go the other way through events_, which runCallbacks()
 * empties. lifecycle_ is held while the thread is started or joined; the thread itself never takes
 * it, so shutdown() can join under it.
 */
#include "engine/media/PresenceClient.h"

#include "engine/core/Trace.h"
#include "engine/media/Json.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

enum Opcode { Handshake = 0, Message = 1, Close = 2, Ping = 3, Pong = 4 };
constexpr std::uint32_t maxFrame = 64 * 1024;

struct Settings {
    std::mutex lock;
    std::string folder;
    double retryDelay = 2;
};

Settings& settings() {
    static Settings s;
    return s;
}

// The bytes go through unsigned char so that 0x80 and above do not turn negative, and the top one
// is widened before its shift because it could overflow an int. Bytes 02 01 00 00 give 2 + 256 =
// 258.
std::uint32_t readLittle(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void writeLittle(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

Dynamic activityOf(const PresenceRecord& record) {
    Dynamic activity = Dynamic::object();
    if (!record.details.empty()) activity.set("details", record.details);
    if (record.state && !record.state->empty()) activity.set("state", *record.state);
    if (record.startTimestamp != 0 || record.endTimestamp != 0) {
        Dynamic timestamps = Dynamic::object();
        if (record.startTimestamp != 0) timestamps.set("start", static_cast<double>(record.startTimestamp));
        if (record.endTimestamp != 0) timestamps.set("end", static_cast<double>(record.endTimestamp));
        activity.set("timestamps", timestamps);
    }
    Dynamic assets = Dynamic::object();
    if (!record.largeImageKey.empty()) assets.set("large_image", record.largeImageKey);
    if (!record.largeImageText.empty()) assets.set("large_text", record.largeImageText);
    if (record.smallImageKey && !record.smallImageKey->empty()) assets.set("small_image", *record.smallImageKey);
    if (!assets.objectData()->empty()) activity.set("assets", assets);
    return activity;
}

} // namespace

void PresenceClient::setSocketFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().folder = folder;
}

std::string PresenceClient::socketFolder() {
    {
        std::lock_guard<std::mutex> guard(settings().lock);
        if (!settings().folder.empty()) return settings().folder;
    }
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"})
        if (const char* value = std::getenv(variable); value && *value == '/') return value;
    return "/tmp";
}

// run() reads the delay once as its thread starts, so a change reaches only threads started later.
// Zero, negative and NaN values give 2.
void PresenceClient::setRetryDelay(double seconds) {
    std::lock_guard<std::mutex> guard(settings().lock);
    settings().retryDelay = seconds > 0 ? seconds : 2;
}

PresenceClient::PresenceClient() {
    // Both ends are non-blocking: the drain loops end when the pipe is empty, and a writer never
    // waits on a full one. After a failure both stay -1 and initialize() refuses to start.
    if (pipe2(wakeFd_, O_CLOEXEC | O_NONBLOCK) != 0) wakeFd_[0] = wakeFd_[1] = -1;
}

PresenceClient::~PresenceClient() {
    // The thread must be joined before the pipe closes, because serve() polls its read end.
    shutdown();
    for (int fd : wakeFd_)
        if (fd >= 0) close(fd);
}

bool PresenceClient::running() const {
    std::lock_guard<std::mutex> guard(lifecycle_);
    return thread_.joinable();
}

void PresenceClient::initialize(const std::string& applicationId, Handlers handlers) {
    std::lock_guard<std::mutex> life(lifecycle_);
    if (thread_.joinable()) return;
    if (applicationId.empty()) {
        ZQ_TRACE("rich presence is off: no application id is set");
        return;
    }
    if (wakeFd_[0] < 0) {
        ZQ_TRACE("rich presence cannot start: no wake-up pipe");
        return;
    }
    applicationId_ = applicationId;
    handlers_ = std::move(handlers);
    stop_ = false;
    thread_ = std::thread([this] { run(); });
}

void PresenceClient::updatePresence(const PresenceRecord& record) {
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Only the newest record is kept: two updates before a send go out as one. It stays in
        // pending_ after sending so that a new connection can be given it again.
        pending_ = record;
        dirty_ = true;
    }
    if (wakeFd_[1] >= 0) (void)!write(wakeFd_[1], "p", 1);
}

void PresenceClient::runCallbacks() {
    std::deque<Event> events;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Taking the queue out first lets handlers run without lock_, so a handler may call
        // updatePresence() without deadlock. Reports that arrive meanwhile wait for the next call.
        events.swap(events_);
    }
    for (const Event& e : events) {
        if (e.kind == Event::Ready && handlers_.ready) handlers_.ready();
        if (e.kind == Event::Error && handlers_.errored) handlers_.errored(e.code, e.message);
        if (e.kind == Event::Disconnected && handlers_.disconnected) handlers_.disconnected(e.code, e.message);
    }
}

void PresenceClient::shutdown() {
    std::lock_guard<std::mutex> life(lifecycle_);
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(lock_);
        stop_ = true;
    }
    // The thread may be waiting in sleepUnlessStopped() or in poll(), so both the condition
    // variable and the pipe are signalled.
    wake_.notify_all();
    (void)!write(wakeFd_[1], "s", 1);
    thread_.join();
    char drain[64];
    while (read(wakeFd_[0], drain, sizeof drain) > 0) {}
}

void PresenceClient::report(Event event) {
    std::lock_guard<std::mutex> guard(lock_);
    events_.push_back(std::move(event));
}

bool PresenceClient::sleepUnlessStopped(double seconds) {
    std::unique_lock<std::mutex> guard(lock_);
    return !wake_.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return stop_; });
}

void PresenceClient::run() {
    double first;
    {
        std::lock_guard<std::mutex> guard(settings().lock);
        first = settings().retryDelay;
    }
    double delay = first;
    for (;;) {
        int fd = -1;
        if (connectOnce(fd)) {
            const bool stopped = serve(fd);
            close(fd);
            if (stopped) return;
            delay = first;
        }
        if (!sleepUnlessStopped(delay)) return;
        // With a first delay of 2 the waits run 2, 4, 8, 16, 30, 30; a connection that was made
        // starts the row again.
        delay = std::min(delay * 2, 30.0);
    }
}

// True means the hello was written, not that the peer accepted it; READY arrives in serve(). On
// success run() owns fd and closes it, on failure fd is -1.
bool PresenceClient::connectOnce(int& fd) {
    const std::string folder = socketFolder();
    for (int i = 0; i < 10; ++i) {
        const std::string path = folder + "/discord-ipc-" + std::to_string(i);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path needs room for its terminating zero. All ten names have equal length, so if one
        // is too long the rest are too.
        if (path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            Dynamic hello = Dynamic::object();
            hello.set("v", 1);
            hello.set("client_id", applicationId_);
            if (sendFrame(fd, Handshake, Json::stringify(hello))) return true;
        }
        close(fd);
        fd = -1;
    }
    return false;
}

bool PresenceClient::sendFrame(int fd, int opcode, const std::string& json) {
    std::string frame;
    writeLittle(frame, static_cast<std::uint32_t>(opcode));
    writeLittle(frame, static_cast<std::uint32_t>(json.size()));
    frame += json;
    std::size_t done = 0;
    while (done < frame.size()) {
        // A stream socket may take only part of a frame, hence the loop. MSG_NOSIGNAL turns a
        // closed peer into an error instead of a process-ending SIGPIPE.
        const ssize_t n = ::send(fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool PresenceClient::serve(int fd) {
    std::string input;
    bool ready = false;
    const auto disconnected = [this](int code, const std::string& message) {
        report({Event::Disconnected, code, message});
        return false;
    };
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR) return disconnected(-1, std::strerror(errno));
        // The pipe is drained before the flags are read. Writers set the flag first and the byte
        // second, so an update in between leaves a byte for the next poll(); draining afterwards
        // could swallow it.
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (read(wakeFd_[0], drain, sizeof drain) > 0) {}
        }
        std::optional<PresenceRecord> toSend;
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (stop_) {
                sendFrame(fd, Close, "{}");
                return true;
            }
            // Until READY the record stays dirty. It is copied so that the send runs without
            // holding lock_.
            if (ready && dirty_) {
                toSend = pending_;
                dirty_ = false;
            }
        }
        if (toSend) {
            Dynamic args = Dynamic::object();
            args.set("pid", static_cast<int>(getpid()));
            args.set("activity", activityOf(*toSend));
            Dynamic command = Dynamic::object();
            command.set("cmd", "SET_ACTIVITY");
            command.set("args", args);
            command.set("nonce", std::to_string(++nonce_));
            if (!sendFrame(fd, Message, Json::stringify(command))) return disconnected(-1, "send failed");
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0) return disconnected(-1, "the chat client closed the connection");
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return disconnected(-1, std::strerror(errno));
        }
        input.append(buffer, static_cast<std::size_t>(n));
        // One recv() may hold part of a frame or several. With a length of 20 the frame is taken
        // once 28 bytes are there; the rest stays in input for the next round.
        while (input.size() >= 8) {
            const std::uint32_t opcode = readLittle(input.data());
            const std::uint32_t length = readLittle(input.data() + 4);
            if (length > maxFrame) return disconnected(-1, "oversized frame from the chat client");
            if (input.size() < 8 + length) break;
            const std::string payload = input.substr(8, length);
            input.erase(0, 8 + length);
            const Json::Result message = Json::parse(payload);
            if (opcode == Ping) {
                sendFrame(fd, Pong, payload);
            } else if (opcode == Close) {
                return disconnected(message.value.get("code").asInt(-1), message.value.get("message").asString(""));
            } else if (opcode == Message && message.ok && message.value.isObject()) {
                const std::string event = message.value.get("evt").asString("");
                if (event == "READY" && !ready) {
                    ready = true;
                    report({Event::Ready, 0, ""});
                    std::lock_guard<std::mutex> guard(lock_);
                    // A record sent on an earlier connection is unknown to this one, so it is
                    // marked for sending again.
                    if (pending_) dirty_ = true;
                } else if (event == "ERROR") {
                    const Dynamic data = message.value.get("data");
                    report({Event::Error, data.get("code").asInt(-1), data.get("message").asString("")});
                }
            }
            // Anything else (unknown opcodes, unreadable JSON) is ignored.
        }
        if (ready) {
            std::lock_guard<std::mutex> guard(lock_);
            // READY may have come after this round's send step. The byte makes the next poll()
            // return at once, so the record does not wait for other traffic.
            if (dirty_) (void)!write(wakeFd_[1], "p", 1);
        }
    }
}

} // namespace engine
