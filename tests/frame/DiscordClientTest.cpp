/*
 * Checks how DiscordClient builds presence records and runs its presence thread, with a recording
 * backend in place of a real one. The static client is given a backend and an application id, and
 * then initialize() starts the presence. The first process() call reports ready, which yields the
 * first record; changePresence() adds further ones. Tests call shutdown() before they read what
 * was recorded, then clear the client's backend and id, since both outlive a test.
 */
#include "frame/DiscordClient.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {

// Records what the presence thread and the screens hand over.
class RecordingBackend : public PresenceBackend {
public:
    // Guards the counters, handlers and records, since the presence thread and the test thread
    // both use them.
    std::mutex mutex;
    std::condition_variable changed;
    int starts = 0;
    int processes = 0;
    int shutdowns = 0;
    std::string applicationId;
    Handlers handlers;
    std::vector<engine::PresenceRecord> records;
    // Used up by the first process() call, so the ready handler fires once per backend object.
    bool readyPending = true;

    void start(const std::string& id, Handlers h) override {
        std::lock_guard<std::mutex> lock(mutex);
        ++starts;
        applicationId = id;
        handlers = std::move(h);
    }
    void process() override {
        Handlers h;
        bool ready = false;
        {
            // The handlers are copied under the lock but called after it is released: ready leads
            // to a presence() call, and locking this non-recursive mutex twice on one thread could
            // hang.
            std::lock_guard<std::mutex> lock(mutex);
            ++processes;
            ready = std::exchange(readyPending, false);
            h = handlers;
        }
        if (ready) {
            h.onReady();
            // OneThreadPerProcess still expects a second record after this error, so an error must
            // not end the presence.
            h.onError(3, "pipe closed");
        }
        changed.notify_all();
    }
    void presence(const engine::PresenceRecord& record) override {
        std::lock_guard<std::mutex> lock(mutex);
        records.push_back(record);
    }
    void shutdown() override {
        std::lock_guard<std::mutex> lock(mutex);
        ++shutdowns;
    }
    // Waits (without a time limit of its own) until the thread has run one process call.
    void waitForProcess() {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is tested under the lock before sleeping, so a process call that came
        // before the wait is not missed.
        changed.wait(lock, [this] { return processes > 0; });
    }
};

TEST(DiscordClientTest, PresenceRecords) {
    // Milliseconds, passed in as an argument so that the expected stamps do not depend on the
    // clock.
    const std::int64_t now = 1'700'000'123'456;
    struct Case {
        std::optional<bool> startNow;
        std::optional<double> timeLeft;
        std::int32_t start;
        std::int32_t end;
    };
    // Stamps are whole seconds, cut toward zero. With startNow the time left counts from now:
    // 1'700'000'123'456 + 90000 ms ends at 1'700'000'213. Without it the count starts from zero,
    // so 5000 gives 5 and -1500 gives -1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, 0}, {true, 90000, 1'700'000'123, 1'700'000'213}, {std::nullopt, 5000, 0, 5},
        {std::nullopt, -1500, 0, -1},       {true, std::nullopt, 1'700'000'123, 0},
    };
    for (const Case& c : cases) {
        const engine::PresenceRecord record =
            DiscordClient::presenceRecord("In the Menus", std::nullopt, std::nullopt, c.startNow, c.timeLeft, now);
        EXPECT_EQ(record.startTimestamp, c.start);
        EXPECT_EQ(record.endTimestamp, c.end);
        EXPECT_EQ(record.largeImageKey, "icon");
        EXPECT_EQ(record.largeImageText, "velvetduskzemtor");
        EXPECT_FALSE(record.smallImageKey);
    }
    // Seconds beyond 32 bits keep their low 32 bits.
    const engine::PresenceRecord far =
        DiscordClient::presenceRecord("x", "y", "dad", std::nullopt, 4294967296000.0 + 7000, 0);
    // The sum is 4294967303 seconds, which is 2^32 + 7, so 7 is left.
    EXPECT_EQ(far.endTimestamp, 7);
    EXPECT_EQ(far.smallImageKey, "dad");
}

TEST(DiscordClientTest, OneThreadPerProcess) {
    auto backend = std::make_shared<RecordingBackend>();
    DiscordClient::setBackend(backend);

    DiscordClient::initialize();
    EXPECT_FALSE(DiscordClient::running()) << "no application id leaves presence off";

    DiscordClient::setApplicationId("123456789012345678");
    // Repeated calls while the presence runs must do nothing more: the backend's start count below
    // stays at 1.
    for (int i = 0; i < 3; ++i) DiscordClient::initialize();
    EXPECT_TRUE(DiscordClient::running());
    backend->waitForProcess();
    DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);
    DiscordClient::shutdown();
    EXPECT_FALSE(DiscordClient::running());
    // A second shutdown must not reach the backend again, which counts one.
    DiscordClient::shutdown();

    EXPECT_EQ(backend->starts, 1);
    EXPECT_EQ(backend->applicationId, "123456789012345678");
    EXPECT_EQ(backend->shutdowns, 1);
    ASSERT_EQ(backend->records.size(), 2u);
    EXPECT_EQ(backend->records[0].details, "In the Menus") << "the ready record";
    EXPECT_EQ(backend->records[1].details, "In the Freeplay Menu");

    // With the presence shut down the call is dropped, so the record count stays at two.
    DiscordClient::changePresence("after shut-down", std::nullopt);
    EXPECT_EQ(backend->records.size(), 2u);
    DiscordClient::setApplicationId("");
    DiscordClient::setBackend(nullptr);
}

TEST(DiscordClientTest, TheApplicationIdIsASaveKeyAndStartsThePresence) {
    auto backend = std::make_shared<RecordingBackend>();
    DiscordClient::setBackend(backend);
    engine::Dynamic& data = engine::G::save().data;
    std::vector<std::string> traces;
    engine::setTraceHook([&traces](const std::string& line) { traces.push_back(line); });

    // Empty by default, and a value that is no id: presence stays off.
    struct Case {
        engine::Dynamic value;
        bool traced;
    };
    const Case off[] = {{engine::Dynamic(), false},
                        {engine::Dynamic(""), false},
                        {engine::Dynamic("12ab\"}"), true},
                        {engine::Dynamic(123), true}};
    for (const Case& c : off) {
        // Each row is judged by its own trace lines, so those of the row before are dropped first.
        traces.clear();
        data.set(DiscordClient::clientIdKey, c.value);
        DiscordClient::initializeFromSave();
        EXPECT_FALSE(DiscordClient::running());
        EXPECT_EQ(DiscordClient::applicationId(), "");
        EXPECT_EQ(std::any_of(traces.begin(), traces.end(),
                              [](const std::string& l) { return l.find("clientID") != std::string::npos; }),
                  c.traced);
    }

    data.set(DiscordClient::clientIdKey, "876543210987654321");
    // One call both takes the id from the save and starts the presence, with no setApplicationId()
    // or initialize() in between.
    DiscordClient::initializeFromSave();
    EXPECT_TRUE(DiscordClient::running());
    backend->waitForProcess();
    DiscordClient::shutdown();
    EXPECT_EQ(backend->applicationId, "876543210987654321");

    // The hook refers to the local traces vector, so it is cleared before that vector goes out of
    // scope.
    engine::setTraceHook({});
    data.remove(DiscordClient::clientIdKey);
    DiscordClient::setApplicationId("");
    DiscordClient::setBackend(nullptr);
}

} // namespace
