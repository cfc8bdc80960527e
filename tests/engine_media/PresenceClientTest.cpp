#include "engine/media/PresenceClient.h"

#include "TestFiles.h"

#include "engine/media/Json.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace engine;

namespace {

// The chat client's side of the local connection, driven step by step by the test.
class FakeChatClient {
public:
    // The socket is bound and listening when the constructor returns, so a client started
    // afterwards finds it.
    explicit FakeChatClient(const std::string& folder) : path_(folder + "/discord-ipc-0") {
        listen_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the field is copied. The address starts zeroed, so even a path that
        // fills the space keeps its terminator.
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listen_, 4);
    }
    ~FakeChatClient() {
        hangUp();
        close(listen_);
        // Closing a Unix socket leaves its file behind, so the name is removed here.
        unlink(path_.c_str());
    }

    // Waits up to 10 seconds and then gives up, so a client that never connects fails the test
    // instead of hanging it. It overwrites peer_, so hang up an earlier connection first.
    bool accept() {
        pollfd p{listen_, POLLIN, 0};
        if (poll(&p, 1, 10000) != 1) return false;
        peer_ = ::accept(listen_, nullptr, nullptr);
        return peer_ >= 0;
    }
    void hangUp() {
        if (peer_ >= 0) close(peer_);
        peer_ = -1;
    }
    // The length is passed apart from the payload, so a test can announce more bytes than it
    // sends.
    void sendRaw(std::uint32_t opcode, const std::string& payload, std::uint32_t length) {
        std::string frame(8, '\0');
        std::memcpy(frame.data(), &opcode, 4);
        std::memcpy(frame.data() + 4, &length, 4);
        frame += payload;
        // MSG_NOSIGNAL turns a write to a closed connection into an error result; without it,
        // SIGPIPE could end the test process.
        ASSERT_EQ(::send(peer_, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    }
    void send(std::uint32_t opcode, const std::string& payload) {
        sendRaw(opcode, payload, static_cast<std::uint32_t>(payload.size()));
    }
    // The next frame from the game: opcode and JSON; opcode -1 when none came.
    std::pair<int, Dynamic> receive() {
        char header[8];
        if (!readAll(header, 8)) return {-1, {}};
        std::uint32_t opcode, length;
        std::memcpy(&opcode, header, 4);
        std::memcpy(&length, header + 4, 4);
        std::string payload(length, '\0');
        if (!readAll(payload.data(), length)) return {-1, {}};
        return {static_cast<int>(opcode), Json::parse(payload).value};
    }

private:
    // A stream socket may deliver a frame in pieces, so this reads on until n bytes are there. A
    // closed connection or 10 seconds without data gives false.
    bool readAll(char* into, std::size_t n) {
        std::size_t done = 0;
        while (done < n) {
            pollfd p{peer_, POLLIN, 0};
            if (poll(&p, 1, 10000) != 1) return false;
            const ssize_t got = recv(peer_, into + done, n - done, 0);
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    std::string path_;
    int listen_ = -1;
    int peer_ = -1;
};

struct Seen {
    int ready = 0;
    std::vector<std::string> errors;
    std::vector<std::string> disconnects;
};

// Runs the client's callbacks until the condition holds (the connection thread works meanwhile).
template <typename Condition>
bool waitFor(PresenceClient& client, Condition condition) {
    // 2000 rounds of 5 ms allow about 10 seconds. The condition is tested first, so one that
    // already holds runs no callbacks.
    for (int i = 0; i < 2000 && !condition(); ++i) {
        client.runCallbacks();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

TEST(PresenceClientTest, HandshakeActivityErrorsAndReconnect) {
    testing_media::TempFolder folder;
    PresenceClient::setSocketFolder(folder.path());
    // A short delay keeps the two reconnects below from slowing the test.
    PresenceClient::setRetryDelay(0.01);
    FakeChatClient chat(folder.path());
    Seen seen;
    // Declared after seen and chat, so it is destroyed before the counters its callbacks refer to.
    PresenceClient client;
    client.initialize(
        "123456789012345678",
        {[&] { ++seen.ready; },
         [&](int code, const std::string& m) { seen.errors.push_back(std::to_string(code) + " " + m); },
         [&](int code, const std::string& m) { seen.disconnects.push_back(std::to_string(code) + " " + m); }});

    ASSERT_TRUE(chat.accept());
    auto [op, hello] = chat.receive();
    EXPECT_EQ(op, 0);
    EXPECT_EQ(hello.get("v").asInt(), 1);
    // The id is sent as a string: this number is above 2 to the power of 53, where a double can no
    // longer hold every integer.
    EXPECT_EQ(hello.get("client_id").asString(), "123456789012345678");

    PresenceRecord record;
    record.details = "Freeplay Tutorial (NORMAL) A";
    record.state = "Acc: 100% | Score: 350 | Misses: 0";
    record.largeImageKey = "icon";
    record.largeImageText = "velvetduskzemtor";
    record.smallImageKey = "gf";
    record.startTimestamp = 1700000000;
    record.endTimestamp = 1700000090;
    // Handed over before the chat client has said it is ready. The record must still arrive once
    // the ready message is sent.
    client.updatePresence(record);

    // Junk first: unreadable JSON, an unknown opcode, then the real ready message.
    chat.send(1, "{not json");
    chat.send(9, "{}");
    chat.send(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
    auto [activityOp, activity] = chat.receive();
    ASSERT_EQ(activityOp, 1);
    EXPECT_EQ(activity.get("cmd").asString(), "SET_ACTIVITY");
    EXPECT_EQ(activity.get("args").get("pid").asInt(), static_cast<int>(getpid()));
    // Compared as text, so member order counts too. The record gives the small image no text, and
    // the expected JSON has no entry for one.
    EXPECT_EQ(Json::stringify(activity.get("args").get("activity")),
              R"({"details":"Freeplay Tutorial (NORMAL) A","state":"Acc: 100% | Score: 350 | Misses: 0",)"
              R"("timestamps":{"start":1700000000,"end":1700000090},)"
              R"("assets":{"large_image":"icon","large_text":"velvetduskzemtor","small_image":"gf"}})");
    ASSERT_TRUE(waitFor(client, [&] { return seen.ready == 1; }));

    chat.send(1, R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4000,"message":"bad payload"}})");
    ASSERT_TRUE(waitFor(client, [&] { return seen.errors.size() == 1; }));
    EXPECT_EQ(seen.errors[0], "4000 bad payload");

    // The chat client goes away and comes back: the game says hello again and resends.
    chat.hangUp();
    ASSERT_TRUE(chat.accept());
    EXPECT_EQ(chat.receive().first, 0);
    ASSERT_TRUE(waitFor(client, [&] { return seen.disconnects.size() == 1; }));
    chat.send(1, R"({"evt":"READY"})");
    auto [againOp, again] = chat.receive();
    EXPECT_EQ(againOp, 1);
    // No new updatePresence was made after the hang-up, so the client must have kept the last
    // record itself.
    EXPECT_EQ(again.get("args").get("activity").get("details").asString(), record.details);
    ASSERT_TRUE(waitFor(client, [&] { return seen.ready == 2; }));

    // A frame claiming a huge length ends the connection, without a crash; it reconnects.
    chat.sendRaw(1, "", 1u << 30);
    chat.hangUp();
    ASSERT_TRUE(chat.accept());
    EXPECT_EQ(chat.receive().first, 0);

    client.shutdown();
    // A shutdown is announced with opcode 2 before the connection ends. The second call below must
    // cope with a client already stopped.
    EXPECT_EQ(chat.receive().first, 2);
    client.shutdown();
    PresenceClient::setSocketFolder("");
}

TEST(PresenceClientTest, EmptyApplicationIdLeavesItOff) {
    PresenceClient client;
    client.initialize("", {});
    EXPECT_FALSE(client.running());
    // With the client not running, these calls must simply return.
    client.updatePresence({});
    client.runCallbacks();
    client.shutdown();
}

} // namespace
