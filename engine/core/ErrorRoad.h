#pragma once
// The road of an error nothing caught: its text is shown in a message box titled "Error" when a
// display exists (standard error otherwise, or when the box cannot be shown) and the process
// ends with exit code -1. run() is the entry helper: main() does `return ErrorRoad::run(body);`.
#include <functional>
#include <string>

namespace engine {

class ErrorRoad {
public:
    // Runs body; its result is the exit code. An escaping exception takes the error road and
    // gives -1.
    static int run(const std::function<int()>& body);
    // Reports an error text the error road's way (message box or standard error).
    static void report(const std::string& text);
    // Reports and returns -1 (for the caller to exit with).
    static int fail(const std::string& text);
};

} // namespace engine
