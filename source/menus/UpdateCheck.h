#pragma once
// The check the title runs after a confirmation: one blocking HTTPS GET of the engine's
// published version text ("<version>;<notes>"), with a 10 s connect time-out, a 10 s deadline
// over the whole request (the name lookup included) and a 64 KiB body cap. While it waits the
// game takes no input and draws nothing new, but keeps its window answering the desktop (the
// last frame shown again). A published version that the built-in engine version does not
// contain leads to the credits screen (once per run, and never for a nightly build); a current
// version, a failure or an error status leads to the main menu.
#include "engine/media/HttpRequest.h"

#include <memory>
#include <string>

namespace engine {
class State;
}

class UpdateCheck {
public:
    // Where the version text is read and which roots are trusted; tests point them at a
    // server of their own.
    static std::string address;
    static std::string caFile;
    // The name lookup (the system's when empty).
    static engine::HttpRequest::LookUp lookUp;

    // Runs the request and returns the screen to switch to.
    static std::shared_ptr<engine::State> run();
    // The screen for a received body, and for a failure.
    static std::shared_ptr<engine::State> onData(const std::string& data);
    static std::shared_ptr<engine::State> onError(const std::string& message);

    // The version part of a body (before the first ";", empty without one) and the change notes
    // (from the first "-", the whole body without one).
    static std::string versionOf(const std::string& data);
    static std::string notesOf(const std::string& data);
    // True when the published version is not part of the built-in one, the credits screen has
    // not been left in this run and the build is not a nightly one.
    static bool outdated(const std::string& version);
    // The text with its control characters dropped, for the trace.
    static std::string printable(const std::string& text);
};
