/*
 * Runs the program's body and turns an escaping exception into text, then shows that text in a
 * message box or on standard error and yields -1. run() reaches report() through fail().
 */
#include "engine/core/ErrorRoad.h"

#include <SDL.h>

#include <cstdio>
#include <exception>

namespace engine {

namespace {
// A message box needs a display: an offscreen or dummy video driver has none to show it on.
bool displayAvailable() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) return false;
    return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
}
} // namespace

void ErrorRoad::report(const std::string& text) {
    // SDL returns 0 when the box was shown; any other result falls through to standard error.
    if (displayAvailable() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text.c_str(), nullptr) == 0)
        return;
    std::fprintf(stderr, "Error: %s\n", text.c_str());
    std::fflush(stderr);
}

int ErrorRoad::fail(const std::string& text) {
    report(text);
    return -1;
}

int ErrorRoad::run(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (const std::string& text) {
        return fail(text);
    } catch (const char* text) {
        // Building a std::string from a thrown null pointer would be undefined behaviour, hence
        // the check.
        return fail(text ? text : "null");
    } catch (...) {
        return fail("null");
    }
}

} // namespace engine
