#pragma once
// The portal client the game runs with: it never connects and never logs in, its medal and
// score-board lists stay empty and every request is dropped.
#include "frame/PortalClient.h"

class NullPortalClient : public PortalClient {
public:
    void createAndCheckSession(const std::string&, const std::optional<std::string>&) override {}
    void create(const std::string&) override {}
    void initEncryption(const std::string&) override {}
    bool attemptingLogin() const override { return false; }
    void onLoginOnce(std::function<void()>) override {}
    void requestLogin(std::function<void()>) override {}
    std::string userName() const override { return {}; }
    std::string sessionId() const override { return {}; }
    void requestMedals(std::function<void()>) override {}
    void requestScoreBoards(std::function<void()>) override {}
    const std::map<int, Medal>& medals() const override { return medals_; }
    const std::map<int, ScoreBoard>& scoreBoards() const override { return boards_; }
    void sendMedalUnlock(int) override {}
    void postScore(int, int, const std::string&) override {}
    void logEvent(const std::string&) override {}
    void getCurrentVersion(const std::string&, std::function<void(const std::string&)>) override {}

private:
    std::map<int, Medal> medals_;
    std::map<int, ScoreBoard> boards_;
};
