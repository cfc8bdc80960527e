#pragma once
// One HTTP/1.1 GET, run synchronously on the calling thread: "Host" and "Connection: close"
// headers, TLS for https addresses (verification required against the system's CA bundle, the
// host name checked), a connect time-out and an overall deadline. request() returns after exactly
// one of the handlers ran: onData with the body for a status from 200 to 399, otherwise onError
// with "Http Error #" + status, or with the text of the connection, TLS or read failure.
#include <functional>
#include <string>

namespace engine {

class HttpRequest {
public:
    struct Options {
        // Trusted roots (PEM). Tests point this at their own CA.
        std::string caFile = "/etc/ssl/certs/ca-certificates.crt";
        double connectTimeout = 10;
        // The whole request, connection included, ends after this many seconds.
        double deadline = 30;
        // Larger bodies are refused.
        std::size_t maxBody = 8u << 20;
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
