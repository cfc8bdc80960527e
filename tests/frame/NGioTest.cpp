/*
 * Runs the portal service against a fake client and checks which requests, medal unlocks and
 * scores reach it. The fake answers login, medal and board requests inside the call itself, so a
 * whole login is over when the NGio constructor returns. The version reply is the exception: its
 * handler is stored until a test calls it. NGio keeps its state in static members, so the fixture
 * resets them around the tests.
 */
#include "FrameFixture.h"
#include "frame/NullPortalClient.h"

#include "engine/core/TimerManager.h"

#include <algorithm>

namespace {

// A portal that logs in when asked and records every request.
class FakePortal : public NullPortalClient {
public:
    // Doubles as the login state: a session id handed over at creation makes attemptingLogin()
    // true.
    std::optional<std::string> session;
    bool loginSucceeds = true;
    std::map<int, Medal> medalList;
    std::map<int, ScoreBoard> boardList;
    std::vector<int> unlocks;
    std::vector<std::pair<int, int>> posts;
    std::function<void(const std::string&)> versionHandler;
    std::vector<std::string> requests;

    void createAndCheckSession(const std::string& appId, const std::optional<std::string>& sessionId) override {
        requests.push_back("session " + appId);
        session = sessionId;
    }
    void create(const std::string& appId) override { requests.push_back("create " + appId); }
    bool attemptingLogin() const override { return session.has_value(); }
    void onLoginOnce(std::function<void()> handler) override {
        // Runs the handler at once instead of on a later event; with loginSucceeds false it is
        // dropped and no login is ever reported.
        if (loginSucceeds) handler();
    }
    void requestLogin(std::function<void()> onSuccess) override {
        requests.emplace_back("login");
        if (loginSucceeds) onSuccess();
    }
    std::string userName() const override { return "tester"; }
    std::string sessionId() const override { return "s-1"; }
    void requestMedals(std::function<void()> done) override {
        requests.emplace_back("medals");
        done();
    }
    void requestScoreBoards(std::function<void()> done) override {
        requests.emplace_back("boards");
        done();
    }
    const std::map<int, Medal>& medals() const override { return medalList; }
    const std::map<int, ScoreBoard>& scoreBoards() const override { return boardList; }
    void sendMedalUnlock(int id) override { unlocks.push_back(id); }
    void postScore(int boardId, int score, const std::string& tag) override {
        // The tag is checked here, inside the fake, so each test that posts a score covers it.
        EXPECT_EQ(tag, "Uhh meow?");
        posts.emplace_back(boardId, score);
    }
    void getCurrentVersion(const std::string&, std::function<void(const std::string&)> handler) override {
        versionHandler = std::move(handler);
    }
};

class NGioTest : public FrameFixture {
protected:
    // Borrowed: ownership moves to NGio in SetUp, so the pointer must not be used once another
    // client has been set.
    FakePortal* portal = nullptr;
    void SetUp() override {
        FrameFixture::SetUp();
        auto fake = std::make_unique<FakePortal>();
        // Taken before the move below, which leaves fake empty.
        portal = fake.get();
        NGio::setClient(std::move(fake));
        NGio::GAME_VER.clear();
        NGio::GAME_VER_NUMS.clear();
        NGio::gotOnlineVer = false;
    }
    void TearDown() override {
        NGio::setClient(nullptr);
        // Static, so a login left set here would let the next test send medals and scores.
        NGio::isLoggedIn = false;
        FrameFixture::TearDown();
    }
};

TEST_F(NGioTest, NullClientNeverLogsIn) {
    NGio::setClient(nullptr);
    NGio service("app", "key", std::nullopt);
    NGio::unlockMedal(60960);
    NGio::postScore(100, "Bopeebo");
    EXPECT_FALSE(NGio::isLoggedIn);
}

TEST_F(NGioTest, LoginFetchesAndKeepsTheSessionOutOfTheSave) {
    int loaded = 0;
    // Must be added before the service is built, because the data loads during construction and
    // the signal would be missed.
    NGio::ngDataLoaded.addOnce([&loaded] { ++loaded; });
    NGio service("app", "key", std::nullopt);
    EXPECT_TRUE(NGio::isLoggedIn);
    EXPECT_EQ(portal->requests, (std::vector<std::string>{"session app", "login", "medals", "boards"}));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(NGio::sessionId, "s-1");
    // The id is kept in the static member above and does not reach the save.
    EXPECT_TRUE(save().data.get("sessionId").isNull());
    EXPECT_TRUE(traced("logged in! user:tester"));
    EXPECT_TRUE(traced("shoulda got score by NOW!"));
}

TEST_F(NGioTest, KnownSessionWaitsForItsLogin) {
    NGio service("app", "key", std::string("old"));
    EXPECT_TRUE(traced("attempting login"));
    // The old session makes attemptingLogin() true, so the service waits through onLoginOnce and
    // sends no login request of its own. The fake calls that handler at once, which is why
    // isLoggedIn is already true.
    EXPECT_EQ(std::count(portal->requests.begin(), portal->requests.end(), "login"), 0);
    EXPECT_TRUE(NGio::isLoggedIn);
}

TEST_F(NGioTest, MedalsAndBoards) {
    // The flag tells whether a medal is already unlocked. Two boards share the name Bopeebo on
    // purpose.
    portal->medalList = {{60960, {false}}, {61034, {true}}};
    portal->boardList = {{1, {"Bopeebo"}}, {2, {"Fresh"}}, {3, {"Bopeebo"}}, {4, {"Week 1"}}};

    NGio::unlockMedal(60960);
    NGio::postScore(5, "Bopeebo");
    EXPECT_TRUE(portal->unlocks.empty()) << "logged out: nothing is sent";
    EXPECT_TRUE(portal->posts.empty());

    NGio::isLoggedIn = true;
    NGio::unlockMedal(60960);
    NGio::unlockMedal(61034);
    NGio::unlockMedal(1);
    // 61034 is already unlocked and 1 is not in the list, so neither is sent.
    EXPECT_EQ(portal->unlocks, (std::vector<int>{60960}));
    NGio::postScore(500, "Bopeebo");
    NGio::postScore(500, "Nothing");
    // A score goes to each board with the song's name, here 1 and 3; a name without a board posts
    // nothing.
    EXPECT_EQ(portal->posts, (std::vector<std::pair<int, int>>{{1, 500}, {3, 500}}));

    // The score table posts before the bot-play test.
    save().data.set("botplay", true);
    Highscore::saveWeekScore(1, 42, 0);
    // Week 1 maps to the board named "Week 1", id 4, and the score goes out although bot play is
    // on.
    EXPECT_EQ(portal->posts.back(), (std::pair<int, int>{4, 42}));
}

TEST_F(NGioTest, VersionWithoutLogin) {
    NGio::noLogin("");
    EXPECT_EQ(NGio::GAME_VER, "v0.2.7.1");
    EXPECT_TRUE(portal->requests.empty());

    NGio::noLogin("app");
    EXPECT_EQ(portal->requests, (std::vector<std::string>{"create app"}));
    // The version request waits on a timer, so versionHandler stays empty until the shared timers
    // advance.
    engine::G::timers().update(2.0);
    ASSERT_TRUE(portal->versionHandler);
    portal->versionHandler("1.5.2 hotfix");
    // The text up to the first space is kept; "2.0" below has no space and is kept whole.
    EXPECT_EQ(NGio::GAME_VER_NUMS, "1.5.2");
    EXPECT_TRUE(NGio::gotOnlineVer);
    NGio::onCurrentVersion("2.0");
    EXPECT_EQ(NGio::GAME_VER_NUMS, "2.0");
}

} // namespace
