/*
 * Filters an address, then either stores it in a list or starts xdg-open on it. The recording flag
 * and the list sit in one process-wide object that all the static methods reach, so turning
 * recording off keeps what was recorded until it is cleared.
 */
#include "engine/media/UrlOpener.h"

#include "engine/core/Trace.h"
#include "engine/media/Regex.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

struct OpenerState {
    bool recording = false;
    std::vector<std::string> recorded;
};

OpenerState& state() {
    static OpenerState s;
    return s;
}

} // namespace

void UrlOpener::setRecording(bool recording) { state().recording = recording; }

const std::vector<std::string>& UrlOpener::recorded() { return state().recorded; }

void UrlOpener::clearRecorded() { state().recorded.clear(); }

bool UrlOpener::open(const std::string& url) {
    static Regex web("^https?://[^\\s]+$", "i");
    // A zero byte would end the C string handed to xdg-open early, so the program would get a
    // shorter address than the one matched here.
    if (url.find('\0') != std::string::npos || !web.match(url)) {
        ZQ_TRACE("refused to open \"" + url + "\": not a web address");
        return false;
    }
    if (state().recording) {
        state().recorded.push_back(url);
        return true;
    }
    std::string program = "xdg-open";
    // The argument array takes writable char pointers, hence the local copies.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        ZQ_TRACE(std::string("cannot open a browser: ") + std::strerror(error));
        return false;
    }
    // Reap it when it ends, without making the game wait.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
