/*
 * Fetches from a local TLS server that plays back canned responses, and checks what HttpRequest
 * makes of them. The suite makes its certificates once; each test starts a server with one of
 * them, and options() names the authority the client accepts. Requests run either through the
 * callbacks of an HttpRequest object or through the static fetch(), which returns a Response, and
 * both block until they are done. Later tests put in their own name lookup and waiting hook to
 * show that a single deadline bounds the whole request.
 */
#include "engine/media/HttpRequest.h"

#include "TestFiles.h"
#include "TlsServer.h"

#include <gtest/gtest.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

using namespace engine;
using namespace testing_media;

namespace {

class HttpsTest : public ::testing::Test {
protected:
    // The authorities come first because they sign the server certificates. good, expired and
    // untrusted all name localhost, so they differ only in their dates or their signer.
    static void SetUpTestSuite() {
        maker = new CertificateMaker();
        ca = maker->makeCa("Zemtor Test CA");
        otherCa = maker->makeCa("Someone Else");
        good = maker->makeServer(ca, "localhost");
        expired = maker->makeServer(ca, "localhost", true);
        untrusted = maker->makeServer(otherCa, "localhost");
    }
    static void TearDownTestSuite() { delete maker; }

    // Only ca goes into the file the client checks against, which is why a certificate signed by
    // otherCa must fail. Times are in seconds; tests that are about time override them.
    HttpRequest::Options options() const {
        writeFile(folder.file("ca.pem"), ca.certPem);
        HttpRequest::Options o;
        o.caFile = folder.file("ca.pem");
        o.connectTimeout = 2;
        o.deadline = 5;
        return o;
    }
    // The port is the server's own. Another host reaches the same server under a name its
    // certificate may not carry.
    static std::string url(const TlsServer& server, const std::string& host = "localhost") {
        return "https://" + host + ":" + std::to_string(server.port()) + "/version.downloadMe";
    }

    // What the callbacks hand over for one request to the server.
    struct Outcome {
        std::string data, error;
    };
    // The callbacks write into the local out, which is returned right after request(), so they
    // have to have run by then.
    Outcome call(const TlsServer& server) const {
        Outcome out;
        HttpRequest request(url(server));
        request.options = options();
        request.onData = [&](const std::string& body) { out.data = body; };
        request.onError = [&](const std::string& message) { out.error = message; };
        request.request();
        return out;
    }

    // Static, because SetUpTestSuite runs without a fixture object and the tests share what it
    // makes.
    static inline CertificateMaker* maker = nullptr;
    static inline Credentials ca, otherCa, good, expired, untrusted;
    TempFolder folder;
};

TEST_F(HttpsTest, FetchesTheBodyWithHostAndClose) {
    // The length of 18 covers the text up to and including the newline after "notes"; "extra" lies
    // beyond it and must be left out.
    TlsServer server(good, "HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n1.5.1;- new notes\nextra");
    const Outcome out = call(server);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.data, "1.5.1;- new notes\n");
    const std::string sent = server.lastRequest();
    // rfind with position 0 can match only at the very start, so this checks that the request
    // begins with the line.
    EXPECT_EQ(sent.rfind("GET /version.downloadMe HTTP/1.1\r\n", 0), 0u) << sent;
    // The port belongs in the Host header because it is not the default one for https.
    EXPECT_NE(sent.find("\r\nHost: localhost:" + std::to_string(server.port()) + "\r\n"), std::string::npos);
    EXPECT_NE(sent.find("\r\nConnection: close\r\n"), std::string::npos);
}

// data tells which callback should fire; the other text must stay empty. A 302 counts as a success
// and its body is handed over, with no redirect followed. The chunked case joins pieces of 3 and 2
// bytes, "1.5" and ".1", into "1.5.1".
TEST_F(HttpsTest, StatusesAndChunkedBodies) {
    const struct {
        const char* response;
        bool data;
        const char* text;
    } cases[] = {
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false, "Http Error #404"},
        {"HTTP/1.1 500 Oops\r\n\r\nboom", false, "Http Error #500"},
        {"HTTP/1.1 302 Found\r\nContent-Length: 2\r\n\r\nok", true, "ok"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n1.5\r\n2\r\n.1\r\n0\r\n\r\n", true, "1.5.1"},
        {"garbage", false, "malformed response from localhost"},
    };
    for (const auto& c : cases) {
        TlsServer server(good, c.response);
        const Outcome out = call(server);
        EXPECT_EQ(c.data ? out.data : out.error, c.text) << c.response;
        EXPECT_EQ(c.data ? out.error : out.data, "") << c.response;
    }
}

TEST_F(HttpsTest, RefusesServersItCannotTrust) {
    // Each row breaks one thing: the name, the signer or the date. The response is a valid 200
    // throughout, so a failure can come only from the certificate, and its body must not reach the
    // caller.
    const struct {
        const Credentials* server;
        const char* host;
        const char* reason;
    } cases[] = {
        {&good, "127.0.0.1", "does not match"}, // the certificate names localhost
        {&untrusted, "localhost", "not correctly signed"},
        {&expired, "localhost", "expired"},
    };
    for (const auto& c : cases) {
        TlsServer server(*c.server, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        const HttpRequest::Response r = HttpRequest::fetch(url(server, c.host), options());
        EXPECT_FALSE(r.ok) << c.host;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_EQ(r.body, "");
    }
}

TEST_F(HttpsTest, ASilentServerRunsIntoTheDeadline) {
    TlsServer server(good, "", true);
    HttpRequest::Options o = options();
    // Well below the connect timeout of 2 s, so it is the overall deadline that ends the request.
    o.deadline = 0.3;
    const HttpRequest::Response r = HttpRequest::fetch(url(server), o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST(HttpAddresses, OnlyWebAddressesAreFetched) {
    // Covers another scheme, no scheme, an empty host, a space in the host and a local file. One
    // shared message shows that they are turned down as addresses, before any connection.
    for (const char* address :
         {"ftp://localhost/x", "localhost/x", "https://", "https://bad host/", "file:///etc/passwd"}) {
        const HttpRequest::Response r = HttpRequest::fetch(address, {});
        EXPECT_FALSE(r.ok) << address;
        EXPECT_NE(r.error.find("not an http or https address"), std::string::npos) << r.error;
    }
}

} // namespace

namespace {

// A name lookup that answers only when released (or after 30 s), as a resolver that stalls.
class StalledLookUp {
public:
    // Lets waiting lookups go, then waits up to 5 s until as many have returned as were called.
    // Waiting gives up the mutex, which a lookup needs to wake and count itself.
    ~StalledLookUp() {
        std::unique_lock<std::mutex> lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
        state_->changed.wait_for(lock, std::chrono::seconds(5), [this] { return state_->calls == state_->returned; });
    }
    // The function holds its own share of the state and not a pointer to this object, so a lookup
    // still running after a timed-out request, or after this object is gone, has a valid mutex to
    // use.
    HttpRequest::LookUp function() const {
        return [state = state_](const char*, const char*, const addrinfo*, addrinfo** found) {
            std::unique_lock<std::mutex> lock(state->mutex);
            ++state->calls;
            state->changed.wait_for(lock, std::chrono::seconds(30), [&state] { return state->released; });
            *found = nullptr;
            // Counted under the lock and before notifying, so the destructor sees the new number
            // when it wakes.
            ++state->returned;
            state->changed.notify_all();
            return EAI_AGAIN;
        };
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        // calls and returned are equal exactly when no lookup is inside the function.
        int calls = 0;
        int returned = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// One deadline covers the lookup, the connection, the handshake and the response, and the
// caller's hook runs all the while it waits.
TEST_F(HttpsTest, EveryStepEndsAtTheOneDeadlineWhileTheHookRuns) {
    TlsServer silent(good, "", true);
    StalledLookUp stalled;
    struct Case {
        const char* what;
        std::string url;
        bool stall;
        const char* error;
    };
    const Case cases[] = {
        {"a lookup that never answers", url(silent), true, "looking up localhost timed out"},
        {"a TLS server that accepts and never answers", url(silent), false, "timed out"},
        {"a plain server that accepts and never answers",
         "http://127.0.0.1:" + std::to_string(silent.port()) + "/version.downloadMe", false,
         "the response took too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest::Options o = options();
        // Far above the deadline of 0.6 s, so a request that obeyed only the connect timeout would
        // run for 10 s and fail the upper bound below.
        o.connectTimeout = 10;
        o.deadline = 0.6;
        int waits = 0;
        o.whileWaiting = [&waits] { ++waits; };
        if (c.stall) o.lookUp = stalled.function();
        const auto start = std::chrono::steady_clock::now();
        const HttpRequest::Response r = HttpRequest::fetch(c.url, o);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // The lower bound leaves some room under 0.6 s; the upper one allows for a slow machine
        // yet stays far from the 10 s connect timeout and the 30 s stall.
        EXPECT_GE(took, 0.5);
        EXPECT_LT(took, 3);
        // 0.6 s at 50 ms would be about 12 calls; asking for 5 leaves room for a busy machine.
        EXPECT_GE(waits, 5) << "the hook runs about every 50 ms";
    }
}

TEST_F(HttpsTest, ASlowLookupWithinTheDeadlineIsWaitedFor) {
    TlsServer server(good, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    HttpRequest::Options o = options();
    // Delays the real lookup by 300 ms, far inside the deadline of 5 s, so the request must wait
    // and then succeed.
    o.lookUp = [](const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return ::getaddrinfo(host, service, hints, found);
    };
    int waits = 0;
    o.whileWaiting = [&waits] { ++waits; };
    const HttpRequest::Response r = HttpRequest::fetch(url(server), o);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "ok");
    // About 6 calls fit into the 300 ms of the lookup alone.
    EXPECT_GE(waits, 3);
}

} // namespace
