#pragma once
// The web-portal service: login, medals, score boards, score posts, the event log and the
// portal's current version of the game, over a PortalClient. The game runs on a client that
// never logs in, so isLoggedIn stays false and every logged-in branch stays closed.
// The login's session id is kept in memory only, never written to the save.
#include "frame/PortalClient.h"

#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class NGio {
public:
    static inline bool isLoggedIn = false;
    static inline bool scoreboardsLoaded = false;
    static inline std::vector<PortalClient::ScoreBoard> scoreboardArray; // never filled
    static inline engine::Signal<> ngDataLoaded;                         // after a login
    static inline engine::Signal<> ngScoresLoaded;                       // by onNGScoresFetch
    static inline std::string GAME_VER;      // "v" + the application version, then the portal's
    static inline std::string GAME_VER_NUMS; // the first word of the portal's version
    static inline bool gotOnlineVer = false;
    static inline std::optional<std::string> sessionId; // the session of the last login

    // The client every call goes through; a null one gives the never-connecting client.
    static void setClient(std::unique_ptr<PortalClient> client);
    static PortalClient& client();

    // Starts the client for the application and a login.
    NGio(const std::string& appId, const std::string& encryptionKey, const std::optional<std::string>& sessionId);

    // Prepares GAME_VER and, with an id, asks for the portal's version 2 s later without a login.
    static void noLogin(const std::string& appId);
    // While logged in, posts the score to every board named song.
    static void postScore(int score, const std::string& song);
    static void logEvent(const std::string& event);
    // While logged in, unlocks the medal unless it is unlocked already.
    static void unlockMedal(int id);

    // Completion handlers given to the client.
    static void onNGLogin();
    static void onNGMedalFetch();
    static void onNGBoardsFetch();
    static void onNGScoresFetch();
    // Takes the portal's current version text.
    static void onCurrentVersion(const std::string& version);
};
