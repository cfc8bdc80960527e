/*
 * Writes trace lines whole: the text is built first, then printed, flushed and passed to the hook
 * under one mutex. The hook runs with that mutex held, so it must not call trace() or
 * setTraceHook().
 */
#include "engine/core/Trace.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex traceMutex;
std::function<void(const std::string&)>& hook() {
    static std::function<void(const std::string&)> h;
    return h;
}
} // namespace

void trace(std::string_view file, int line, std::string_view message) {
    std::string text;
    text.reserve(file.size() + message.size() + 16);
    text.append(file).append(":").append(std::to_string(line)).append(": ").append(message);
    std::lock_guard<std::mutex> lock(traceMutex);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (hook()) hook()(text);
}

void setTraceHook(std::function<void(const std::string&)> h) {
    std::lock_guard<std::mutex> lock(traceMutex);
    hook() = std::move(h);
}

std::string traceFileName(const char* file) {
    std::string path(file);
    // The first root in this list that matches wins, at its last occurrence:
    // "/w/source/engine/A.cpp" becomes "source/engine/A".
    for (const char* root : {"/source/", "/engine/", "/tools/", "/tests/"}) {
        auto pos = path.rfind(root);
        if (pos != std::string::npos) {
            path = path.substr(pos + 1);
            break;
        }
    }
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot before the last slash belongs to a directory name and is kept.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
    return path;
}

} // namespace engine
