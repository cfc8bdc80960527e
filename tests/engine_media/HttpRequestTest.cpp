#include "TestFiles.h"
#include "TlsServer.h"

#include "engine/media/HttpRequest.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_media;

namespace {

class HttpsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        maker = new CertificateMaker();
        ca = maker->makeCa("Zemtor Test CA");
        otherCa = maker->makeCa("Someone Else");
        good = maker->makeServer(ca, "localhost");
        expired = maker->makeServer(ca, "localhost", true);
        untrusted = maker->makeServer(otherCa, "localhost");
    }
    static void TearDownTestSuite() { delete maker; }

    HttpRequest::Options options() const {
        writeFile(folder.file("ca.pem"), ca.certPem);
        HttpRequest::Options o;
        o.caFile = folder.file("ca.pem");
        o.connectTimeout = 2;
        o.deadline = 5;
        return o;
    }
    static std::string url(const TlsServer& server, const std::string& host = "localhost") {
        return "https://" + host + ":" + std::to_string(server.port()) + "/version.downloadMe";
    }

    // What the callbacks hand over for one request to the server.
    struct Outcome {
        std::string data, error;
    };
    Outcome call(const TlsServer& server) const {
        Outcome out;
        HttpRequest request(url(server));
        request.options = options();
        request.onData = [&](const std::string& body) { out.data = body; };
        request.onError = [&](const std::string& message) { out.error = message; };
        request.request();
        return out;
    }

    static inline CertificateMaker* maker = nullptr;
    static inline Credentials ca, otherCa, good, expired, untrusted;
    TempFolder folder;
};

TEST_F(HttpsTest, FetchesTheBodyWithHostAndClose) {
    TlsServer server(good, "HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n1.5.1;- new notes\nextra");
    const Outcome out = call(server);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.data, "1.5.1;- new notes\n");
    const std::string sent = server.lastRequest();
    EXPECT_EQ(sent.rfind("GET /version.downloadMe HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("\r\nHost: localhost:" + std::to_string(server.port()) + "\r\n"), std::string::npos);
    EXPECT_NE(sent.find("\r\nConnection: close\r\n"), std::string::npos);
}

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
    o.deadline = 0.3;
    const HttpRequest::Response r = HttpRequest::fetch(url(server), o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST(HttpAddresses, OnlyWebAddressesAreFetched) {
    for (const char* address :
         {"ftp://localhost/x", "localhost/x", "https://", "https://bad host/", "file:///etc/passwd"}) {
        const HttpRequest::Response r = HttpRequest::fetch(address, {});
        EXPECT_FALSE(r.ok) << address;
        EXPECT_NE(r.error.find("not an http or https address"), std::string::npos) << r.error;
    }
}

} // namespace
