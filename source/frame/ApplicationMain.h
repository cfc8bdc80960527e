#pragma once
// The road from process entry to the first screen: the application meta data, the window
// record, library registration and preloading, then Main with its game object and frame loop.
// An error that nothing catches ends the run with a message box titled "Error" and exit code -1.
#include "engine/render/WindowRecord.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ApplicationMain {
public:
    // The application's meta data, in the order it is set.
    static const std::vector<std::pair<std::string, std::string>>& meta();
    // One meta entry ("version", "name", ...); nothing for an unknown key.
    static std::optional<std::string> metaValue(const std::string& key);
    // The window record with its context, before command-line overrides.
    static engine::WindowRecord windowRecord();

    // Runs the game inside the process-level error handler; the result is the exit code.
    static int main(const std::vector<std::string>& arguments);

private:
    // Builds the window from the record and the "--window-<attribute>=<value>" arguments,
    // preloads the libraries, starts Main and runs the frame loop.
    static int create(const std::vector<std::string>& arguments);
};
