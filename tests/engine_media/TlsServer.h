#pragma once
// A small HTTPS server on 127.0.0.1 for the client tests, with certificates made in code: a test
// CA, and a server certificate for "localhost" signed by it (optionally long expired). It answers
// every request with one fixed response, or (silent) accepts connections and never speaks.
#include <atomic>
#include <string>
#include <thread>

namespace testing_media {

// PEM texts of a key and a certificate.
struct Credentials {
    std::string keyPem;
    std::string certPem;
};

class CertificateMaker {
public:
    CertificateMaker();
    ~CertificateMaker();
    // A self-signed CA.
    Credentials makeCa(const std::string& name);
    // A server certificate with this common name, signed by the CA.
    Credentials makeServer(const Credentials& ca, const std::string& commonName, bool expired = false);

private:
    struct Impl;
    Impl* impl_;
};

class TlsServer {
public:
    TlsServer(const Credentials& server, std::string response, bool silent = false);
    ~TlsServer();
    int port() const { return port_; }
    // The last request's text.
    std::string lastRequest() const;

private:
    void serve();

    struct Impl;
    Impl* impl_;
    std::string response_;
    bool silent_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testing_media
