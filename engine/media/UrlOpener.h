#pragma once
// Opens a web page in the user's browser with xdg-open, started directly (no shell) with the
// address as its only argument. Only http and https addresses are opened. In headless runs
// (tests, the driver) addresses are recorded instead of opened.
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Opens (or records) the address; false (with a trace) when refused or xdg-open cannot start.
    static bool open(const std::string& url);
    // Record instead of opening.
    static void setRecording(bool recording);
    static const std::vector<std::string>& recorded();
    static void clearRecorded();
};

} // namespace engine
