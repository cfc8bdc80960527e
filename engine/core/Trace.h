#pragma once
// Diagnostics: one trace line on standard output, "file:line: message".
// Every module reports problems through this, never through exceptions past its own boundary.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Prints "file:line: message" to standard output (and to the capture hook, if one is set).
void trace(std::string_view file, int line, std::string_view message);

// Tests can observe trace lines; pass an empty function to stop capturing.
void setTraceHook(std::function<void(const std::string&)> hook);

} // namespace engine

// TRACE("text") traces with the calling file (without its extension) and line.
#define ZQ_TRACE(msg) ::engine::trace(::engine::traceFileName(__FILE__), __LINE__, (msg))

namespace engine {
// "source/frame/KeyBinds.cpp" -> "source/frame/KeyBinds": the path from the project root, no extension.
std::string traceFileName(const char* file);
} // namespace engine
