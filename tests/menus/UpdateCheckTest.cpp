// The update check against a local HTTPS server with a CA made by the test: each body form,
// an error status, a wrong host, an untrusted certificate and a server that goes silent.
#include "menus/UpdateCheck.h"

#include "engine_media/TlsServer.h"
#include "menus/MainMenuState.h"
#include "menus/OutdatedSubState.h"

#include "engine/core/Game.h"
#include "engine/core/GameService.h"
#include "engine/core/State.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

using testing_media::CertificateMaker;
using testing_media::Credentials;
using testing_media::TlsServer;

// Certificates are made once for the suite and shared, while the folder, the trace list and the
// game belong to one test. The check is steered through static fields of UpdateCheck and
// OutdatedSubState, which outlive a test, so they are set before it and the address, look-up hook
// and leftState are put back after it.
class UpdateCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        maker = new CertificateMaker();
        ca = maker->makeCa("Zemtor Update Test CA");
        otherCa = maker->makeCa("Somebody Else");
        // Both server certificates name localhost and differ in their signer alone, so a refusal
        // of the second can only come from the CA.
        good = maker->makeServer(ca, "localhost");
        untrusted = maker->makeServer(otherCa, "localhost");
    }
    static void TearDownTestSuite() { delete maker; }

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
            ("zq-update-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a check reads it. Only the first CA goes in, which leaves the other one unknown.
        std::ofstream(folder / "ca.pem") << ca.certPem;
        UpdateCheck::caFile = (folder / "ca.pem").string();
        OutdatedSubState::leftState = false;
        // These two texts serve as markers: a check that leads to the main menu must leave them as
        // they are.
        OutdatedSubState::needVer = "IDFK LOL";
        OutdatedSubState::currChanges = "dk";
        // The hook holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
        game.addService(counted);
    }
    void TearDown() override {
        engine::setTraceHook({});
        UpdateCheck::lookUp = nullptr;
        UpdateCheck::address = "https://updates.tolvan-engine.invalid/version.downloadMe";
        OutdatedSubState::leftState = false;
        std::filesystem::remove_all(folder);
    }

    // The length is taken from the body itself, so "2.0;" is announced as 4 bytes and the client
    // knows where the answer ends.
    static std::string ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    // The screen the check leads to with the server answering.
    std::string checkAgainst(const TlsServer& server, const std::string& host = "localhost") {
        // The port is asked from the running server. Another host name can reach the same server
        // without matching its certificate.
        UpdateCheck::address = "https://" + host + ":" + std::to_string(server.port()) + "/version.downloadMe";
        return nameOf(UpdateCheck::run());
    }
    // A null pointer fails both casts and comes back as "other", so a check without a next screen
    // shows up as a mismatch rather than a crash.
    static std::string nameOf(const std::shared_ptr<engine::State>& next) {
        if (std::dynamic_pointer_cast<OutdatedSubState>(next)) return "OutdatedSubState";
        if (std::dynamic_pointer_cast<MainMenuState>(next)) return "MainMenuState";
        return "other";
    }
    bool traced(const std::string& text) const {
        for (const auto& line : traces)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A game whose window service counts how often the waiting check keeps it answering.
    struct Counted : engine::GameService {
        int blocked = 0;
        void whileBlocked() override { ++blocked; }
    };
    // The fixture keeps its own pointer so a test can read the count after the game has used the
    // service.
    std::shared_ptr<Counted> counted = std::make_shared<Counted>();
    engine::Game game{1280, 720, [] { return std::make_shared<engine::State>(); }};

    static inline CertificateMaker* maker = nullptr;
    static inline Credentials ca, otherCa, good, untrusted;
    std::filesystem::path folder;
    std::vector<std::string> traces;
};

TEST_F(UpdateCheckTest, EachBodyFormLeadsToItsScreen) {
    struct Case {
        std::string body;
        std::string screen;
        std::string needVer;
        std::string changes;
    };
    // The version counts as current when its trimmed text is a piece of 1.5.1: "5.1" leads to the
    // main menu although it is the larger number. Without a "-" the whole body becomes the change
    // text, as in the last case.
    const std::vector<Case> cases = {
        {"1.5.1;- fixes", "MainMenuState", "IDFK LOL", "dk"},
        {"1.5;- older", "MainMenuState", "IDFK LOL", "dk"},
        {"5.1;x", "MainMenuState", "IDFK LOL", "dk"},
        {" \t1.5.1\r\n;- spaced", "MainMenuState", "IDFK LOL", "dk"},
        {"no separator at all", "MainMenuState", "IDFK LOL", "dk"},
        {"2.0;- big news\nmore", "OutdatedSubState", "2.0", "- big news\nmore"},
        {"1.5.2;no notes", "OutdatedSubState", "1.5.2", "1.5.2;no notes"},
    };
    for (const Case& c : cases) {
        TlsServer server(good, ok(c.body));
        // An outdated case overwrites these statics, so they are set back before the next one.
        OutdatedSubState::needVer = "IDFK LOL";
        OutdatedSubState::currChanges = "dk";
        EXPECT_EQ(checkAgainst(server), c.screen) << c.body;
        EXPECT_EQ(OutdatedSubState::needVer, c.needVer) << c.body;
        EXPECT_EQ(OutdatedSubState::currChanges, c.changes) << c.body;
    }
    EXPECT_TRUE(traced("outdated lmao! 2.0 != 1.5.1"));
}

TEST_F(UpdateCheckTest, OnceTheCreditsWereLeftEveryCheckGoesToTheMainMenu) {
    TlsServer server(good, ok("9.9;- far ahead"));
    // 9.9 would lead to the outdated screen by itself, so the flag is what decides here.
    OutdatedSubState::leftState = true;
    EXPECT_EQ(checkAgainst(server), "MainMenuState");
}

TEST_F(UpdateCheckTest, ControlCharactersOfTheBodyAreDroppedFromTheTrace) {
    // The escape and bell characters go while the printable rest of the sequence stays, so the
    // version is traced as 9[2J.0.
    TlsServer server(good, ok("9\x1b[2J.0\a;"));
    EXPECT_EQ(checkAgainst(server), "OutdatedSubState");
    EXPECT_TRUE(traced("outdated lmao! 9[2J.0 != 1.5.1"));
    // The cast matters where char is signed: a byte from 0x80 up would be negative and fail the
    // comparison. Tabs and line breaks count as control characters here too.
    for (const auto& line : traces)
        for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "a control character reached the trace";
}

TEST_F(UpdateCheckTest, FailuresTakeTheErrorRoadToTheMainMenu) {
    {
        TlsServer server(good, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        EXPECT_EQ(checkAgainst(server), "MainMenuState");
        EXPECT_TRUE(traced("error: Http Error #404"));
    }
    {
        TlsServer server(good, ok("2.0;"));
        // Clearing first ties the "error: " found below to this case and not to the 404 above.
        traces.clear();
        EXPECT_EQ(checkAgainst(server, "127.0.0.1"), "MainMenuState") << "the certificate names another host";
        EXPECT_TRUE(traced("error: "));
    }
    {
        TlsServer server(untrusted, ok("2.0;"));
        traces.clear();
        EXPECT_EQ(checkAgainst(server), "MainMenuState") << "a certificate from a CA nobody trusts";
        EXPECT_TRUE(traced("error: "));
    }
    {
        // 4 + 70 * 1024 makes 71684 bytes, over the limit of 65536.
        TlsServer server(good, ok("2.0;" + std::string(70 * 1024, 'x')));
        traces.clear();
        EXPECT_EQ(checkAgainst(server), "MainMenuState") << "a body over 64 KiB is refused";
        EXPECT_TRUE(traced("error: "));
    }
    {
        traces.clear();
        const auto start = std::chrono::steady_clock::now();
        // The .invalid ending is reserved and never resolves, so this needs no server. The bound
        // of 9 seconds lies below the ten-second deadline.
        UpdateCheck::address = "https://updates.tolvan-engine.invalid/version.downloadMe";
        EXPECT_EQ(nameOf(UpdateCheck::run()), "MainMenuState");
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 9)
            << "an unknown host fails without waiting out the time-out";
        EXPECT_TRUE(traced("error: "));
    }
}

TEST_F(UpdateCheckTest, ASilentServerIsGivenUpAfterTenSecondsWhileTheWindowKeepsAnswering) {
    TlsServer server(good, "", true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(checkAgainst(server), "MainMenuState");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 9.5);
    EXPECT_LT(waited, 13);
    EXPECT_TRUE(traced("error: "));
    // Ten seconds at 50 ms make about 200 calls; asking for half of that leaves room for a slow
    // machine.
    EXPECT_GE(counted->blocked, 100) << "about every 50 ms";
    EXPECT_EQ(game.frameCount(), 0) << "no frame is stepped";
}

TEST_F(UpdateCheckTest, ANameLookupThatStallsIsGivenUpAtTheSameDeadline) {
    struct Stall {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        bool returned = false;
    };
    // The hook holds a share of this state, because the stalled look-up is still running after the
    // check has given up on it.
    auto stall = std::make_shared<Stall>();
    UpdateCheck::lookUp = [stall](const char*, const char*, const addrinfo*, addrinfo** found) {
        std::unique_lock<std::mutex> lock(stall->mutex);
        stall->changed.wait_for(lock, std::chrono::seconds(30), [&stall] { return stall->released; });
        *found = nullptr;
        stall->returned = true;
        stall->changed.notify_all();
        return EAI_AGAIN;
    };
    const auto start = std::chrono::steady_clock::now();
    UpdateCheck::address = "https://updates.example.test/version.downloadMe";
    EXPECT_EQ(nameOf(UpdateCheck::run()), "MainMenuState");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 9.5);
    EXPECT_LT(waited, 13) << "the resolver would have taken 30 s";
    EXPECT_TRUE(traced("error: looking up updates.example.test timed out"));
    EXPECT_GE(counted->blocked, 100);

    // Let the look-up end and wait for it, so it does not run on into later tests. The flag is set
    // under the mutex so the wake-up cannot be missed, and wait_for gives the mutex back while it
    // waits.
    std::unique_lock<std::mutex> lock(stall->mutex);
    stall->released = true;
    stall->changed.notify_all();
    stall->changed.wait_for(lock, std::chrono::seconds(5), [&stall] { return stall->returned; });
}

} // namespace
