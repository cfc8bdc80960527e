#pragma once
// One HTTP/1.1 GET, run synchronously on the calling thread: "Host" and "Connection: close"
// headers, TLS for https addresses (verification required against the system's CA bundle, the
// host name checked), a connect time-out and an overall deadline. request() returns after exactly
// one of the handlers ran: onData with the body for a status from 200 to 399, otherwise onError
// with "Http Error #" + status, or with the text of the connection, TLS or read failure.
//
// The deadline covers every step: the name lookup (which runs on a worker thread of its own, so
// that a resolver that never answers is given up on; the thread ends whenever the lookup does),
// the connection, the TLS handshake, sending and the whole response. While it waits, the calling
// thread runs `whileWaiting` about every 50 ms.
#include <functional>
#include <string>

struct addrinfo;

namespace engine {

class HttpRequest {
public:
    // A name lookup with getaddrinfo's arguments and result; what it finds is released with
    // freeaddrinfo.
    using LookUp = std::function<int(const char* host, const char* service, const addrinfo* hints, addrinfo** found)>;

    struct Options {
        // Trusted roots (PEM). Tests point this at their own CA.
        std::string caFile = "/etc/ssl/certs/ca-certificates.crt";
        double connectTimeout = 10;
        // The whole request, connection included, ends after this many seconds.
        double deadline = 30;
        // Larger bodies are refused.
        std::size_t maxBody = 8u << 20;
        // Run on the calling thread about every 50 ms while the request waits on the network.
        std::function<void()> whileWaiting;
        // The name lookup, getaddrinfo when empty (tests stand in one that stalls); it runs on a
        // worker thread.
        LookUp lookUp;
    };
    struct Response {
        bool ok = false; // a response with a status was read
        int status = 0;
        std::string body;
        std::string error; // why no response was read
    };

    explicit HttpRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    Options options;
    std::function<void(const std::string& body)> onData;
    std::function<void(const std::string& message)> onError;

    // Sends the GET and calls one handler. Only GET is supported (post is refused).
    void request(bool post = false);
    // The GET alone, without handlers.
    static Response fetch(const std::string& url, const Options& options);
};

} // namespace engine
