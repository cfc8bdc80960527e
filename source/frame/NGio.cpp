/*
 * Static state and handlers sit on top of one replaceable client. The constructor starts a login
 * that ends in onNGLogin, which opens the branches guarded by isLoggedIn and asks for medals and
 * boards. noLogin is the separate path that only fetches a version text. Handlers are static
 * functions, so they stay valid after the NGio object is gone.
 */
#include "frame/NGio.h"

#include "frame/ApplicationMain.h"
#include "frame/NullPortalClient.h"

#include "engine/core/Timer.h"
#include "engine/core/Trace.h"

namespace {

std::unique_ptr<PortalClient>& installedClient() {
    // Created on first use and never null, which lets client() dereference it without a check.
    static std::unique_ptr<PortalClient> client = std::make_unique<NullPortalClient>();
    return client;
}

std::string trimmed(const std::string& text) {
    const char* space = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(space);
    // Text of white space alone has no first character to keep, and the length below would be
    // meaningless. For " 1.2 " first is 1 and last is 3, giving 3 characters.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void NGio::setClient(std::unique_ptr<PortalClient> client) {
    // The previous client is destroyed here, so a reference obtained earlier from client() must
    // not be used afterwards.
    installedClient() = client ? std::move(client) : std::make_unique<NullPortalClient>();
}

PortalClient& NGio::client() { return *installedClient(); }

NGio::NGio(const std::string& appId, const std::string& encryptionKey, const std::optional<std::string>& sessionId) {
    ZQ_TRACE("connecting to newgrounds");
    PortalClient& portal = client();
    portal.createAndCheckSession(appId, sessionId);
    portal.initEncryption(encryptionKey);
    // A login already under way is only waited for; otherwise a new one is requested. Either way
    // onNGLogin is the handler.
    const bool attempting = portal.attemptingLogin();
    ZQ_TRACE(attempting ? "true" : "false");
    if (attempting) {
        ZQ_TRACE("attempting login");
        portal.onLoginOnce(onNGLogin);
    } else {
        portal.requestLogin(onNGLogin);
    }
}

void NGio::noLogin(const std::string& appId) {
    ZQ_TRACE("INIT NOLOGIN");
    // Set before the id check, so the local version is available even without an id. Missing
    // metadata gives "vnull".
    GAME_VER = "v" + ApplicationMain::metaValue("version").value_or("null");
    if (appId.empty()) return;
    client().create(appId);
    // The client and GAME_VER are looked up when the timer fires, so a client installed within
    // those 2 seconds receives the request.
    engine::Timer::start(2.0, [](engine::Timer&) { client().getCurrentVersion(GAME_VER, onCurrentVersion); });
}

void NGio::onCurrentVersion(const std::string& version) {
    GAME_VER = version;
    // The text up to the first space is kept, or all of it when there is none: "1.4 beta" gives
    // "1.4". Trimming also drops a line break, as in "1.4\n".
    GAME_VER_NUMS = trimmed(GAME_VER.substr(0, GAME_VER.find(' ')));
    ZQ_TRACE("CURRENT NG VERSION: " + GAME_VER);
    ZQ_TRACE("CURRENT NG VERSION: " + GAME_VER_NUMS);
    gotOnlineVer = true;
}

void NGio::postScore(int score, const std::string& song) {
    if (!isLoggedIn) return;
    for (const auto& [id, board] : client().scoreBoards()) {
        // Names must match exactly, including case; a song without a board posts nothing.
        if (board.name == song) client().postScore(id, score, "Uhh meow?");
    }
}

void NGio::logEvent(const std::string& event) {
    client().logEvent(event);
    ZQ_TRACE("should have logged: " + event);
}

void NGio::unlockMedal(int id) {
    if (!isLoggedIn) return;
    const auto& medals = client().medals();
    const auto medal = medals.find(id);
    // An id the client does not list is traced and dropped.
    if (medal == medals.end()) {
        ZQ_TRACE("no medal " + std::to_string(id) + " on the portal");
        return;
    }
    if (!medal->second.unlocked) client().sendMedalUnlock(id);
}

void NGio::onNGLogin() {
    PortalClient& portal = client();
    ZQ_TRACE("logged in! user:" + portal.userName());
    // The flag and session id are set before the dispatch so that listeners can rely on them. The
    // dispatch does not wait for the medal and board answers.
    isLoggedIn = true;
    sessionId = portal.sessionId();
    portal.requestMedals(onNGMedalFetch);
    portal.requestScoreBoards(onNGBoardsFetch);
    ngDataLoaded.dispatch();
}

void NGio::onNGMedalFetch() {}

void NGio::onNGBoardsFetch() { ZQ_TRACE("shoulda got score by NOW!"); }

void NGio::onNGScoresFetch() {
    // Raised before the signal, so listeners already see it as true.
    scoreboardsLoaded = true;
    ngScoresLoaded.dispatch();
}
