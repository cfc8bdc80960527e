/*
 * Makes throwaway EC certificates and runs a one-thread TLS server that presents them. Credentials
 * travel as PEM text, so the maker and the server share no mbedTLS objects and each seeds its own
 * random generator. The server's constructor does all the setup and then starts the thread, which
 * takes connections one at a time until the destructor raises the stop flag and joins it. The
 * mutex guards the stored request, which the serving thread writes and the test reads.
 */
#include "TlsServer.h"

#include <arpa/inet.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/ecp.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <poll.h>
#include <sys/socket.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace testing_media {

namespace {

// For mbedTLS calls whose only success value is 0; any other code ends up in the exception text.
void check(int rc, const char* what) {
    if (rc != 0) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(rc));
}

} // namespace

struct CertificateMaker::Impl {
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    // Increases with each certificate signed, so no two from one maker share a serial number.
    int serial = 1;
};

CertificateMaker::CertificateMaker() : impl_(new Impl) {
    mbedtls_entropy_init(&impl_->entropy);
    mbedtls_ctr_drbg_init(&impl_->drbg);
    // Key generation and signing both draw on this generator, so it has to be seeded before either
    // runs.
    check(mbedtls_ctr_drbg_seed(&impl_->drbg, mbedtls_entropy_func, &impl_->entropy, nullptr, 0), "seed");
}

CertificateMaker::~CertificateMaker() {
    // The generator holds a pointer to the entropy context, so it is freed first.
    mbedtls_ctr_drbg_free(&impl_->drbg);
    mbedtls_entropy_free(&impl_->entropy);
    delete impl_;
}

namespace {

// Generates a P-256 key and returns it as PEM, which lets callers store it without owning an
// mbedTLS context.
std::string newKey(mbedtls_ctr_drbg_context& drbg) {
    mbedtls_pk_context key;
    mbedtls_pk_init(&key);
    check(mbedtls_pk_setup(&key, mbedtls_pk_info_from_type(MBEDTLS_PK_ECKEY)), "pk setup");
    check(mbedtls_ecp_gen_key(MBEDTLS_ECP_DP_SECP256R1, mbedtls_pk_ec(key), mbedtls_ctr_drbg_random, &drbg), "gen key");
    std::vector<unsigned char> pem(4096);
    check(mbedtls_pk_write_key_pem(&key, pem.data(), pem.size()), "key pem");
    mbedtls_pk_free(&key);
    // The buffer starts out zeroed and the PEM writer ends its text with a null, so the string
    // stops at the end of the PEM and not at 4096 bytes.
    return reinterpret_cast<const char*>(pem.data());
}

void parseKey(mbedtls_pk_context& key, const std::string& pem) {
    // The parser recognises PEM only when the terminating null is counted in the length, hence the
    // + 1. The certificate parsing below does the same.
    check(mbedtls_pk_parse_key(&key, reinterpret_cast<const unsigned char*>(pem.c_str()), pem.size() + 1, nullptr, 0),
          "parse key");
}

// Builds a version 3 certificate that binds the subject's name and key, signed with the issuer's
// key. Passing the same key and name for both sides gives a self-signed certificate, which is how
// makeCa uses it.
std::string sign(mbedtls_ctr_drbg_context& drbg, const std::string& subjectKeyPem, const std::string& subject,
                 const std::string& issuerKeyPem, const std::string& issuer, bool ca, bool expired, int serialNumber) {
    mbedtls_pk_context subjectKey, issuerKey;
    mbedtls_pk_init(&subjectKey);
    mbedtls_pk_init(&issuerKey);
    parseKey(subjectKey, subjectKeyPem);
    parseKey(issuerKey, issuerKeyPem);
    mbedtls_x509write_cert cert;
    mbedtls_x509write_crt_init(&cert);
    mbedtls_x509write_crt_set_version(&cert, MBEDTLS_X509_CRT_VERSION_3);
    mbedtls_x509write_crt_set_md_alg(&cert, MBEDTLS_MD_SHA256);
    mbedtls_x509write_crt_set_subject_key(&cert, &subjectKey);
    mbedtls_x509write_crt_set_issuer_key(&cert, &issuerKey);
    check(mbedtls_x509write_crt_set_subject_name(&cert, subject.c_str()), "subject");
    check(mbedtls_x509write_crt_set_issuer_name(&cert, issuer.c_str()), "issuer");
    mbedtls_mpi serial;
    mbedtls_mpi_init(&serial);
    mbedtls_mpi_lset(&serial, serialNumber);
    check(mbedtls_x509write_crt_set_serial(&cert, &serial), "serial");
    // The expired window covers only the year 2000, so such a certificate fails on its dates while
    // its name and signature stay valid.
    check(expired ? mbedtls_x509write_crt_set_validity(&cert, "20000101000000", "20010101000000")
                  : mbedtls_x509write_crt_set_validity(&cert, "20200101000000", "20991231235959"),
          "validity");
    // -1 sets no limit on the length of the chain below a CA.
    check(mbedtls_x509write_crt_set_basic_constraints(&cert, ca ? 1 : 0, -1), "constraints");
    // Marks the CA's key as allowed to sign certificates; a server certificate gets no key usage
    // extension.
    if (ca) check(mbedtls_x509write_crt_set_key_usage(&cert, MBEDTLS_X509_KU_KEY_CERT_SIGN), "usage");
    std::vector<unsigned char> pem(4096);
    check(mbedtls_x509write_crt_pem(&cert, pem.data(), pem.size(), mbedtls_ctr_drbg_random, &drbg), "cert pem");
    mbedtls_mpi_free(&serial);
    mbedtls_x509write_crt_free(&cert);
    mbedtls_pk_free(&subjectKey);
    mbedtls_pk_free(&issuerKey);
    return reinterpret_cast<const char*>(pem.data());
}

} // namespace

Credentials CertificateMaker::makeCa(const std::string& name) {
    Credentials ca;
    ca.keyPem = newKey(impl_->drbg);
    ca.certPem = sign(impl_->drbg, ca.keyPem, "CN=" + name, ca.keyPem, "CN=" + name, true, false, impl_->serial++);
    return ca;
}

Credentials CertificateMaker::makeServer(const Credentials& ca, const std::string& commonName, bool expired) {
    mbedtls_x509_crt caCert;
    mbedtls_x509_crt_init(&caCert);
    check(mbedtls_x509_crt_parse(&caCert, reinterpret_cast<const unsigned char*>(ca.certPem.c_str()),
                                 ca.certPem.size() + 1),
          "parse ca");
    char issuer[256];
    // The issuer name is read back from the CA's own certificate, because a verifier finds the
    // parent by matching this name against the CA's subject.
    mbedtls_x509_dn_gets(issuer, sizeof issuer, &caCert.subject);
    mbedtls_x509_crt_free(&caCert);
    Credentials server;
    server.keyPem = newKey(impl_->drbg);
    server.certPem =
        sign(impl_->drbg, server.keyPem, "CN=" + commonName, ca.keyPem, issuer, false, expired, impl_->serial++);
    return server;
}

struct TlsServer::Impl {
    mbedtls_net_context listen;
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    mbedtls_x509_crt cert;
    mbedtls_pk_context key;
    mbedtls_ssl_config config;
    mutable std::mutex lock;
    std::string lastRequest;
};

TlsServer::TlsServer(const Credentials& server, std::string response, bool silent)
    : impl_(new Impl), response_(std::move(response)), silent_(silent) {
    // Every context is initialised before the first call that can fail or that uses it.
    mbedtls_net_init(&impl_->listen);
    mbedtls_entropy_init(&impl_->entropy);
    mbedtls_ctr_drbg_init(&impl_->drbg);
    mbedtls_x509_crt_init(&impl_->cert);
    mbedtls_pk_init(&impl_->key);
    mbedtls_ssl_config_init(&impl_->config);
    check(mbedtls_ctr_drbg_seed(&impl_->drbg, mbedtls_entropy_func, &impl_->entropy, nullptr, 0), "seed");
    check(mbedtls_x509_crt_parse(&impl_->cert, reinterpret_cast<const unsigned char*>(server.certPem.c_str()),
                                 server.certPem.size() + 1),
          "parse cert");
    parseKey(impl_->key, server.keyPem);
    check(mbedtls_ssl_config_defaults(&impl_->config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                      MBEDTLS_SSL_PRESET_DEFAULT),
          "config");
    mbedtls_ssl_conf_rng(&impl_->config, mbedtls_ctr_drbg_random, &impl_->drbg);
    check(mbedtls_ssl_conf_own_cert(&impl_->config, &impl_->cert, &impl_->key), "own cert");
    // In milliseconds. It takes effect through the timed receive callback given to each
    // connection, so a client that goes quiet cannot hold the thread in one read for longer than 2
    // s.
    mbedtls_ssl_conf_read_timeout(&impl_->config, 2000);
    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    // getsockname then tells which one it was, in network byte order.
    check(mbedtls_net_bind(&impl_->listen, "127.0.0.1", "0", MBEDTLS_NET_PROTO_TCP), "bind");
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(impl_->listen.fd, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the listening socket, the configuration and the response at
    // once.
    thread_ = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
    // The thread must have ended before anything below is freed, because serve() uses these
    // contexts without a lock.
    stop_ = true;
    thread_.join();
    mbedtls_net_free(&impl_->listen);
    mbedtls_ssl_config_free(&impl_->config);
    mbedtls_pk_free(&impl_->key);
    mbedtls_x509_crt_free(&impl_->cert);
    mbedtls_ctr_drbg_free(&impl_->drbg);
    mbedtls_entropy_free(&impl_->entropy);
    delete impl_;
}

std::string TlsServer::lastRequest() const {
    // Returns a copy made under the lock, so the caller's text cannot change while a later request
    // is stored.
    std::lock_guard<std::mutex> guard(impl_->lock);
    return impl_->lastRequest;
}

void TlsServer::serve() {
    std::vector<mbedtls_net_context> held; // silent mode keeps connections open
    while (!stop_) {
        pollfd p{impl_->listen.fd, POLLIN, 0};
        // Waits at most 20 ms for a connection, so stop_ is looked at again soon even when no
        // client comes.
        if (poll(&p, 1, 20) != 1) continue;
        mbedtls_net_context client;
        mbedtls_net_init(&client);
        if (mbedtls_net_accept(&impl_->listen, &client, nullptr, 0, nullptr) != 0) continue;
        if (silent_) {
            // The copied context carries the socket descriptor, so client is not freed here; the
            // loop at the end closes it. Until then the peer sees an open connection without a
            // handshake.
            held.push_back(client);
            continue;
        }
        mbedtls_ssl_context ssl;
        mbedtls_ssl_init(&ssl);
        mbedtls_ssl_setup(&ssl, &impl_->config);
        // With a timed receive callback the plain one stays null.
        mbedtls_ssl_set_bio(&ssl, &client, mbedtls_net_send, nullptr, mbedtls_net_recv_timeout);
        // A client that rejects the certificate ends up past this block: it gets no response, and
        // lastRequest keeps its earlier text.
        if (mbedtls_ssl_handshake(&ssl) == 0) {
            std::string request;
            unsigned char buffer[4096];
            // Reads until the blank line that ends the HTTP headers, which may arrive split over
            // several reads. A body is kept only as far as it came with those reads.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = mbedtls_ssl_read(&ssl, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
            }
            {
                // Stored before the response goes out, so a client that has its answer can already
                // find its request in lastRequest(). The inner scope releases the lock before the
                // network write.
                std::lock_guard<std::mutex> guard(impl_->lock);
                impl_->lastRequest = request;
            }
            mbedtls_ssl_write(&ssl, reinterpret_cast<const unsigned char*>(response_.data()), response_.size());
            mbedtls_ssl_close_notify(&ssl);
        }
        mbedtls_ssl_free(&ssl);
        mbedtls_net_free(&client);
    }
    for (auto& client : held) mbedtls_net_free(&client);
}

} // namespace testing_media
