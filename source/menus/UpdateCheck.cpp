/*
 * Turns one blocking request into the next screen. run sends it and passes the body to onData or
 * the failure text to onError; both give back a new screen, so the caller gets one either way.
 * onData splits the body with versionOf and notesOf and asks outdated. For an outdated build it
 * leaves the version and notes in the static fields of OutdatedSubState before it creates that
 * screen.
 */
#include "menus/UpdateCheck.h"

#include "menus/MainMenuState.h"
#include "menus/MenuSettings.h"
#include "menus/OutdatedSubState.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/Trace.h"

#include <utility>

std::string UpdateCheck::address{MenuSettings::updateCheckAddress};
std::string UpdateCheck::caFile = engine::HttpRequest::Options().caFile;
engine::HttpRequest::LookUp UpdateCheck::lookUp;

namespace {

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

std::string UpdateCheck::versionOf(const std::string& data) {
    const std::size_t at = data.find(';');
    return at == std::string::npos ? "" : data.substr(0, at);
}

std::string UpdateCheck::notesOf(const std::string& data) {
    const std::size_t at = data.find('-');
    return at == std::string::npos ? data : data.substr(at);
}

bool UpdateCheck::outdated(const std::string& version) {
    // An empty version (a body without ';') is found at position 0, so it does not count as
    // outdated. Trimming lets "1.2\n" match a built-in "1.2".
    return MainMenuState::tolvanEngineVer.find(trimmed(version)) == std::string::npos && !OutdatedSubState::leftState &&
        MainMenuState::nightly.empty();
}

std::string UpdateCheck::printable(const std::string& text) {
    std::string out;
    // Bytes from 0x80 up stay, so UTF-8 text survives; without the cast a signed char would make
    // them negative and drop them.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

std::shared_ptr<engine::State> UpdateCheck::onData(const std::string& data) {
    const std::string version = versionOf(data);
    if (outdated(version)) {
        ZQ_TRACE("outdated lmao! " + printable(version) + " != " + MainMenuState::tolvanEngineVer);
        OutdatedSubState::needVer = version;
        OutdatedSubState::currChanges = notesOf(data);
        return std::make_shared<OutdatedSubState>();
    }
    return std::make_shared<MainMenuState>();
}

std::shared_ptr<engine::State> UpdateCheck::onError(const std::string& message) {
    ZQ_TRACE("error: " + printable(message));
    return std::make_shared<MainMenuState>();
}

std::shared_ptr<engine::State> UpdateCheck::run() {
    engine::HttpRequest request(address);
    request.options.caFile = caFile;
    request.options.connectTimeout = 10;
    request.options.deadline = 10;
    request.options.maxBody = 64u << 10;
    request.options.lookUp = lookUp;
    request.options.whileWaiting = [] {
        if (engine::Game* game = engine::G::game()) game->whileBlocked();
    };
    std::shared_ptr<engine::State> next;
    // Both callbacks write to a local of run, which works because request() blocks until the
    // exchange is over.
    request.onData = [&next](const std::string& body) { next = onData(body); };
    request.onError = [&next](const std::string& message) { next = onError(message); };
    request.request();
    // next is still null when neither callback ran.
    return next ? next : onError("no answer");
}
