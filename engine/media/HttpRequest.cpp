/*
 * Performs a blocking HTTP or HTTPS GET and hands the result to callbacks. fetch parses the
 * address, opens a Connection, sends one request, reads until the server closes, and then splits
 * the raw bytes into status and body. A single Deadline governs the lookup, connection, TLS
 * handshake, sending and receiving, and runs the caller's hook between waits. The name lookup
 * alone runs on another thread, because getaddrinfo cannot be given a time limit. Errors travel
 * back as text in the Response.
 */
#include "engine/media/HttpRequest.h"

#include "engine/media/Regex.h"
#include "engine/media/Time.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// The parts of an address as the later steps need them: host without brackets, port always filled
// in, path starting with "/" and including the query.
struct Url {
    bool secure = false;
    std::string host;
    int port = 0;
    std::string path;
};

bool parseUrl(const std::string& text, Url& url) {
    // The path group excludes whitespace because fetch puts it straight into the request line,
    // where a space or line break would end it early. A fragment is matched but not kept, as it is
    // not sent to servers.
    static Regex pattern("^(https?)://([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\])(?::([0-9]{1,5}))?([/?][^#\\s]*)?(#.*)?$",
                         "i");
    if (text.find('\0') != std::string::npos || !pattern.match(text)) return false;
    std::string scheme = pattern.matched(1);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    url.secure = scheme == "https";
    url.host = pattern.matched(2);
    // getaddrinfo takes an IPv6 address without its brackets.
    if (url.host.front() == '[') url.host = url.host.substr(1, url.host.size() - 2);
    // At most five digits match, so stoi cannot overflow; 0 and 65536 to 99999 get this far and
    // are refused by the range check at the end.
    url.port = pattern.matched(3).empty() ? (url.secure ? 443 : 80) : std::stoi(pattern.matched(3));
    url.path = pattern.matched(4).empty() ? "/" : pattern.matched(4);
    // A query directly after the host still needs a path: "?q=1" becomes "/?q=1".
    if (url.path.front() == '?') url.path = "/" + url.path;
    return url.port > 0 && url.port < 65536;
}

// Also words the failures of plain connections, since sendSome and receiveSome report socket
// errors as mbedtls codes.
std::string tlsError(int code) {
    char text[200];
    mbedtls_strerror(code, text, sizeof text);
    return text;
}

// The one end time of a request, and the waiting on it: every wait is cut into slices of at most
// 50 ms, between which the caller's whileWaiting runs.
class Deadline {
public:
    Deadline(double seconds, std::function<void()> whileWaiting)
        : end_(Time::monotonicSeconds() + seconds), whileWaiting_(std::move(whileWaiting)) {}

    double end() const { return end_; }
    // Seconds left until `until` (never past the end), or until the end.
    double left(double until) const { return std::min(until, end_) - Time::monotonicSeconds(); }
    double left() const { return left(end_); }

    // Waits until the socket is ready for `events` or `until` (never past the end): 1 when ready,
    // 0 at the time, -1 on a socket error.
    int waitFor(int fd, short events, double until) const {
        for (;;) {
            const double left = this->left(until);
            if (left <= 0) return 0;
            pollfd p{fd, events, 0};
            // Rounded up, so that a remainder under a millisecond does not become a zero time-out
            // and a busy loop: 0.0004 s gives 1 ms, while 3 s is cut to 50 ms.
            const int rc = poll(&p, 1, static_cast<int>(std::ceil(std::min(left, slice) * 1000)));
            // A hang-up or error counts as ready, because the socket call that follows will report
            // the cause. Other events, such as an invalid descriptor, give -1.
            if (rc > 0) return (p.revents & (events | POLLHUP | POLLERR)) ? 1 : -1;
            if (rc < 0 && errno != EINTR) return -1;
            // Reached after an empty slice or an interrupting signal; the time left is then worked
            // out afresh.
            idle();
        }
    }
    // Runs the caller's hook once.
    void idle() const {
        if (whileWaiting_) whileWaiting_();
    }

    static constexpr double slice = 0.05;

private:
    double end_;
    std::function<void()> whileWaiting_;
};

// What a lookup on its worker thread hands back; the request may have given up on it by then.
struct LookupResult {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int rc = EAI_AGAIN;
    addrinfo* found = nullptr;
};

// The addresses of the host, looked up on a worker thread and waited for until the deadline;
// null with the error when there are none in time.
addrinfo* lookUp(const Url& url, const HttpRequest::Options& options, const Deadline& deadline, std::string& error) {
    auto result = std::make_shared<LookupResult>();
    // A replacement lookup must return a list that freeaddrinfo can release. It may still be
    // running after the request has returned, so it must not depend on anything that ends with the
    // request.
    auto run = options.lookUp ? options.lookUp
                              : [](const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
                                    return ::getaddrinfo(host, service, hints, found);
                                };
    try {
        // Everything is captured by value, because the detached thread can outlive the url and
        // options of the caller.
        std::thread([result, run = std::move(run), host = url.host, service = std::to_string(url.port)] {
            addrinfo hints{};
            // Asking for stream sockets avoids getting each address once per socket type.
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            const int rc = run(host.c_str(), service.c_str(), &hints, &found);
            std::lock_guard<std::mutex> lock(result->mutex);
            // Nobody is waiting any more, so the worker frees the list itself.
            if (result->abandoned) {
                if (found) freeaddrinfo(found);
            } else {
                result->rc = rc;
                result->found = found;
            }
            result->finished = true;
            result->done.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        error = "cannot look up " + url.host + ": " + e.what();
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(result->mutex);
    while (!result->finished) {
        const double left = deadline.left();
        if (left <= 0) {
            // Set under the lock, so the worker either delivered its list before this point or
            // will see the flag and free it.
            result->abandoned = true;
            error = "looking up " + url.host + " timed out";
            return nullptr;
        }
        result->done.wait_for(lock, std::chrono::duration<double>(std::min(left, Deadline::slice)));
        if (result->finished) break;
        // The hook runs unlocked, so that a slow one does not keep the worker from delivering its
        // result.
        lock.unlock();
        deadline.idle();
        lock.lock();
    }
    if (result->rc != 0 || !result->found) {
        if (result->found) freeaddrinfo(result->found);
        error = "cannot resolve " + url.host + ": " + gai_strerror(result->rc);
        return nullptr;
    }
    return result->found;
}

// A TCP connection (non-blocking) to the first address that answers within the time-out.
int connectTcp(const Url& url, const HttpRequest::Options& options, const Deadline& deadline, std::string& error) {
    addrinfo* found = lookUp(url, options, deadline, error);
    if (!found) return -1;
    // Counted from the end of the lookup and shared by all addresses tried; waitFor also holds it
    // to the request's overall deadline.
    const double connectEnd = Time::monotonicSeconds() + options.connectTimeout;
    int fd = -1;
    // Stands for the failures below that set no more precise text.
    error = "cannot connect to " + url.host;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        // An address family the system does not support is skipped, and the next address is tried.
        if (fd < 0) continue;
        bool connected = connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!connected && errno == EINPROGRESS) {
            if (deadline.waitFor(fd, POLLOUT, connectEnd) == 1) {
                // Ready only means that the attempt has ended. SO_ERROR tells how: 0 for
                // connected, otherwise the reason it failed.
                int soError = 0;
                socklen_t length = sizeof soError;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length);
                connected = soError == 0;
                if (!connected) error = "cannot connect to " + url.host + ": " + std::strerror(soError);
            } else {
                error = "connection to " + url.host + " timed out";
            }
        }
        if (!connected) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// The socket or TLS session a request talks through, released on every road out. The socket
// stays non-blocking: every read and write waits on the request's deadline.
class Connection {
public:
    explicit Connection(const Deadline& deadline) : deadline_(deadline) {
        mbedtls_net_init(&net_);
        mbedtls_ssl_init(&ssl_);
        mbedtls_ssl_config_init(&config_);
        mbedtls_x509_crt_init(&ca_);
        mbedtls_ctr_drbg_init(&drbg_);
        mbedtls_entropy_init(&entropy_);
    }
    ~Connection() {
        // Comes before the socket is freed, as the closing message is still written through it.
        if (secure_) mbedtls_ssl_close_notify(&ssl_);
        mbedtls_net_free(&net_);
        mbedtls_ssl_free(&ssl_);
        mbedtls_ssl_config_free(&config_);
        mbedtls_x509_crt_free(&ca_);
        mbedtls_ctr_drbg_free(&drbg_);
        mbedtls_entropy_free(&entropy_);
    }

    bool open(const Url& url, const HttpRequest::Options& options, std::string& error) {
        net_.fd = connectTcp(url, options, deadline_, error);
        if (net_.fd < 0) return false;
        // A plain connection is complete here; the TLS contexts stay initialised but unused.
        if (!url.secure) return true;
        secure_ = true;
        int rc = mbedtls_ctr_drbg_seed(&drbg_, mbedtls_entropy_func, &entropy_, nullptr, 0);
        // A positive result means that some certificates in the file could not be parsed; the
        // others are used, so only a negative one is an error.
        if (rc == 0 && mbedtls_x509_crt_parse_file(&ca_, options.caFile.c_str()) < 0) {
            error = "cannot read the trusted certificates " + options.caFile;
            return false;
        }
        if (rc == 0)
            rc = mbedtls_ssl_config_defaults(&config_, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                             MBEDTLS_SSL_PRESET_DEFAULT);
        if (rc == 0) {
            // With this mode the handshake fails unless the server's certificate leads to one from
            // caFile.
            mbedtls_ssl_conf_authmode(&config_, MBEDTLS_SSL_VERIFY_REQUIRED);
            mbedtls_ssl_conf_ca_chain(&config_, &ca_, nullptr);
            mbedtls_ssl_conf_rng(&config_, mbedtls_ctr_drbg_random, &drbg_);
            rc = mbedtls_ssl_setup(&ssl_, &config_);
        }
        // Must come before the handshake: the name is sent to the server and is also compared with
        // its certificate.
        if (rc == 0) rc = mbedtls_ssl_set_hostname(&ssl_, url.host.c_str());
        if (rc != 0) {
            error = "TLS set-up failed: " + tlsError(rc);
            return false;
        }
        mbedtls_ssl_set_bio(&ssl_, this, sendSome, receiveSome, nullptr);
        while ((rc = mbedtls_ssl_handshake(&ssl_)) != 0) {
            // The callbacks wait for the socket themselves, so this result only asks for another
            // call.
            if (rc == MBEDTLS_ERR_SSL_WANT_READ || rc == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
            const uint32_t flags = mbedtls_ssl_get_verify_result(&ssl_);
            if (rc == MBEDTLS_ERR_X509_CERT_VERIFY_FAILED && flags != 0) {
                char reason[512];
                mbedtls_x509_crt_verify_info(reason, sizeof reason, "", flags);
                std::string text = reason;
                // mbedtls puts each reason on its own line; the error text is kept to one line.
                std::replace(text.begin(), text.end(), '\n', ' ');
                error = "certificate of " + url.host + " refused: " + text;
            } else {
                error = rc == MBEDTLS_ERR_SSL_TIMEOUT ? "TLS handshake with " + url.host + " timed out"
                                                      : "TLS handshake with " + url.host + " failed: " + tlsError(rc);
            }
            return false;
        }
        return true;
    }

    // Either kind of connection may accept only part of the data, so done advances by what was
    // taken. The deadline applies inside sendSome.
    bool send(const std::string& data, std::string& error) {
        std::size_t done = 0;
        while (done < data.size()) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + done);
            const int n = secure_ ? mbedtls_ssl_write(&ssl_, bytes, data.size() - done)
                                  : sendSome(this, bytes, data.size() - done);
            if (secure_ && (n == MBEDTLS_ERR_SSL_WANT_READ || n == MBEDTLS_ERR_SSL_WANT_WRITE)) continue;
            if (n <= 0) {
                error = n == MBEDTLS_ERR_SSL_TIMEOUT ? "sending the request timed out"
                                                     : "cannot send the request: " + tlsError(n);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Everything the server sends until it closes; false on a failure or the deadline.
    bool receiveAll(std::string& out, std::size_t limit, std::string& error) {
        unsigned char buffer[16384];
        for (;;) {
            int n;
            if (secure_) {
                n = mbedtls_ssl_read(&ssl_, buffer, sizeof buffer);
                if (n == MBEDTLS_ERR_SSL_WANT_READ || n == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
                // The server's TLS closing message is the normal end of the response, just as a
                // read of 0 is on a plain socket.
                if (n == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY) return true;
            } else {
                n = receiveSome(this, buffer, sizeof buffer);
            }
            if (n == 0) return true;
            if (n < 0) {
                error = n == MBEDTLS_ERR_SSL_TIMEOUT ? "the response took too long"
                                                     : "cannot read the response: " + tlsError(n);
                return false;
            }
            out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
            // Tested after appending, so out can pass the limit by at most one buffer of 16384
            // bytes before the read is refused.
            if (out.size() > limit) {
                error = "the response is too large";
                return false;
            }
        }
    }

private:
    // The socket ends of the TLS session (and of a plain connection), waiting on the deadline.
    static int receiveSome(void* context, unsigned char* buffer, std::size_t size) {
        auto& self = *static_cast<Connection*>(context);
        for (;;) {
            const ssize_t n = ::recv(self.net_.fd, buffer, size, 0);
            if (n >= 0) return static_cast<int>(n);
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return errno == ECONNRESET ? MBEDTLS_ERR_NET_CONN_RESET : MBEDTLS_ERR_NET_RECV_FAILED;
            const int ready = self.deadline_.waitFor(self.net_.fd, POLLIN, self.deadline_.end());
            if (ready == 0) return MBEDTLS_ERR_SSL_TIMEOUT;
            if (ready < 0) return MBEDTLS_ERR_NET_RECV_FAILED;
        }
    }
    static int sendSome(void* context, const unsigned char* bytes, std::size_t size) {
        auto& self = *static_cast<Connection*>(context);
        for (;;) {
            // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise
            // SIGPIPE, which ends the process by default.
            const ssize_t n = ::send(self.net_.fd, bytes, size, MSG_NOSIGNAL);
            if (n >= 0) return static_cast<int>(n);
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return errno == EPIPE || errno == ECONNRESET ? MBEDTLS_ERR_NET_CONN_RESET : MBEDTLS_ERR_NET_SEND_FAILED;
            const int ready = self.deadline_.waitFor(self.net_.fd, POLLOUT, self.deadline_.end());
            if (ready == 0) return MBEDTLS_ERR_SSL_TIMEOUT;
            if (ready < 0) return MBEDTLS_ERR_NET_SEND_FAILED;
        }
    }

    const Deadline& deadline_;
    mbedtls_net_context net_;
    mbedtls_ssl_context ssl_;
    mbedtls_ssl_config config_;
    mbedtls_x509_crt ca_;
    mbedtls_ctr_drbg_context drbg_;
    mbedtls_entropy_context entropy_;
    bool secure_ = false;
};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Joins chunks, each a hexadecimal size line followed by that many bytes and a line break. For
// "5", "hello", "0" with their line ends, the size line ends at 1, the data starts at 3, and the
// next size line is at 3 + 5 + 2 = 10, where the 0 ends the body. Data that stops before the 0
// chunk gives false, with the part decoded so far left in body.
bool decodeChunked(const std::string& raw, std::string& body) {
    std::size_t at = 0;
    for (;;) {
        const std::size_t lineEnd = raw.find("\r\n", at);
        if (lineEnd == std::string::npos) return false;
        char* end = nullptr;
        const unsigned long size = std::strtoul(raw.c_str() + at, &end, 16);
        // No digits were read, so this is not a size line.
        if (end == raw.c_str() + at) return false;
        at = lineEnd + 2;
        if (size == 0) return true;
        // Compared with what remains, not by adding to at, so that a huge size cannot wrap around.
        if (size > raw.size() - at) return false;
        body.append(raw, at, size);
        at += size + 2;
    }
}

// Splits the raw response into status and body.
bool parseResponse(const std::string& raw, HttpRequest::Response& response) {
    static Regex statusLine("^HTTP/1\\.[01] ([0-9]{3})");
    const std::size_t headerEnd = raw.find("\r\n\r\n");
    if (headerEnd == std::string::npos || !statusLine.match(raw.substr(0, raw.find("\r\n")))) return false;
    response.status = std::stoi(statusLine.matched(1));
    // Lower-cased because header names ignore case; the body is taken from raw and keeps its case.
    // The extra 2 keeps the last header's line end, which the searches below need in order to find
    // it.
    const std::string headers = lowerCase(raw.substr(0, headerEnd + 2));
    const std::string rest = raw.substr(headerEnd + 4);
    // Chunked coding is tested first, so a content length sent along with it is ignored.
    if (headers.find("\r\ntransfer-encoding: chunked\r\n") != std::string::npos)
        return decodeChunked(rest, response.body);
    static Regex length("\r\ncontent-length: *([0-9]+)\r\n");
    response.body = rest;
    if (length.match(headers)) {
        const unsigned long long wanted = std::stoull(length.matched(1));
        // Fewer bytes than announced means a response cut short; surplus bytes are dropped by the
        // resize. Without a length, everything up to the close is the body.
        if (wanted > rest.size()) return false;
        response.body.resize(static_cast<std::size_t>(wanted));
    }
    return true;
}

} // namespace

HttpRequest::Response HttpRequest::fetch(const std::string& address, const Options& options) {
    Response response;
    Url url;
    if (!parseUrl(address, url)) {
        response.error = "not an http or https address: " + address;
        return response;
    }
    // Time starts to run here. Declared before the connection, so it is destroyed after it, as the
    // connection's destructor may still wait on it.
    const Deadline deadline(options.deadline, options.whileWaiting);
    Connection connection(deadline);
    std::string raw;
    // The port is named only when it is not the scheme's default: 443 is left out for https but
    // written for http.
    const std::string hostHeader =
        url.host + ((url.port == (url.secure ? 443 : 80)) ? "" : ":" + std::to_string(url.port));
    // Stops at the first step that fails, with that step's error text. "Connection: close" is
    // essential, since receiveAll takes the server's closing as the end of the response. The 65536
    // bytes on top of maxBody leave room for headers and chunk framing, as the limit applies to
    // the raw bytes.
    if (!connection.open(url, options, response.error) ||
        !connection.send("GET " + url.path + " HTTP/1.1\r\nHost: " + hostHeader +
                             "\r\nConnection: close\r\nAccept: */*\r\n\r\n",
                         response.error) ||
        !connection.receiveAll(raw, options.maxBody + 65536, response.error))
        return response;
    if (!parseResponse(raw, response)) {
        response.error = "malformed response from " + url.host;
        // A failed parse may have left part of a body behind.
        response.body.clear();
        return response;
    }
    response.ok = true;
    return response;
}

// Runs the whole exchange before returning, so the callbacks are called on the caller's thread, at
// most one of them per request.
void HttpRequest::request(bool post) {
    Response response;
    if (post)
        response.error = "only GET requests are supported";
    else
        response = fetch(url, options);
    // ok only says that a well-formed response arrived, so the status is judged here. Redirects
    // are not followed: a 302 goes to onData with its own body, while a 404 gives "Http Error
    // #404".
    if (response.ok && response.status >= 200 && response.status <= 399) {
        if (onData) onData(response.body);
    } else if (onError) {
        onError(response.ok ? "Http Error #" + std::to_string(response.status) : response.error);
    }
}

} // namespace engine
