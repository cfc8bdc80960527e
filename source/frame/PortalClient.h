#pragma once
// The web portal's client as NGio uses it: sessions, login, the medal and score-board lists,
// medal unlocks, score posts, the event log and the current-version query. Handlers are
// called on the main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

class PortalClient {
public:
    struct Medal {
        bool unlocked = false;
    };
    struct ScoreBoard {
        std::string name;
    };

    virtual ~PortalClient() = default;

    // Creates the client core for the application and looks for a session with the given id.
    virtual void createAndCheckSession(const std::string& appId, const std::optional<std::string>& sessionId) = 0;
    // Creates the client core without looking for a session.
    virtual void create(const std::string& appId) = 0;
    virtual void initEncryption(const std::string& encryptionKey) = 0;
    // True while a login with a known session is under way.
    virtual bool attemptingLogin() const = 0;
    // Runs the handler once when the pending login completes.
    virtual void onLoginOnce(std::function<void()> handler) = 0;
    // Starts a login of its own; the handler runs on success only.
    virtual void requestLogin(std::function<void()> onSuccess) = 0;
    virtual std::string userName() const = 0;
    virtual std::string sessionId() const = 0;

    virtual void requestMedals(std::function<void()> done) = 0;
    virtual void requestScoreBoards(std::function<void()> done) = 0;
    // The fetched lists, keyed by id.
    virtual const std::map<int, Medal>& medals() const = 0;
    virtual const std::map<int, ScoreBoard>& scoreBoards() const = 0;

    virtual void sendMedalUnlock(int medalId) = 0;
    virtual void postScore(int boardId, int score, const std::string& tag) = 0;
    virtual void logEvent(const std::string& event) = 0;
    // Asks for the portal's current version of the game; the handler gets the version text.
    virtual void getCurrentVersion(const std::string& gameVersion,
                                   std::function<void(const std::string& currentVersion)> handler) = 0;
};
