/*
 * Sends each call to the open game window or, without one, to a single static record that plays
 * its part. The window is looked up anew at each call, so nothing here holds on to a pointer that
 * could go stale. Alert texts live in that record even while a real window is open.
 */
#include "modchart/ModchartWindow.h"

#include "engine/core/Trace.h"
#include "engine/render/GameWindow.h"

#include <algorithm>

namespace {

struct Headless {
    int x = 0;
    int y = 0;
    int width = 1280;
    int height = 720;
    std::string alertTitle;
    std::string alertMessage;
};

Headless& headless() {
    static Headless h;
    return h;
}

// Null means headless, and the functions below branch on it.
engine::Window* window() {
    engine::GameWindow* game = engine::GameWindow::current();
    return game ? &game->window() : nullptr;
}

int side(int value) { return std::clamp(value, 1, ModchartWindow::largestSide); }

} // namespace

int ModchartWindow::x() { return window() ? window()->x() : headless().x; }
int ModchartWindow::y() { return window() ? window()->y() : headless().y; }

void ModchartWindow::setX(int x) {
    // setPosition takes both coordinates, so the current y is passed back to leave it unchanged.
    if (engine::Window* w = window())
        w->setPosition(x, w->y());
    else
        headless().x = x;
}

void ModchartWindow::setY(int y) {
    if (engine::Window* w = window())
        w->setPosition(w->x(), y);
    else
        headless().y = y;
}

int ModchartWindow::width() { return window() ? window()->width() : headless().width; }
int ModchartWindow::height() { return window() ? window()->height() : headless().height; }

void ModchartWindow::resize(int width, int height) {
    // Only the trace depends on this test; side() does the clamping either way. A request for 0 x
    // 20000 is traced and becomes 1 x 16384.
    if (width < 1 || height < 1 || width > largestSide || height > largestSide)
        ZQ_TRACE("window size " + std::to_string(width) + " x " + std::to_string(height) + " kept within 1 to " +
                 std::to_string(largestSide));
    if (engine::Window* w = window())
        w->resize(side(width), side(height));
    else {
        headless().width = side(width);
        headless().height = side(height);
    }
}

int ModchartWindow::screenWidth() {
    engine::Window* w = window();
    // Zero stands for no window here, so that case and a display reporting no width share the 1920
    // fallback.
    const int mode = w ? w->currentMode().width : 0;
    return mode > 0 ? mode : 1920;
}

int ModchartWindow::screenHeight() {
    engine::Window* w = window();
    const int mode = w ? w->currentMode().height : 0;
    return mode > 0 ? mode : 1080;
}

void ModchartWindow::alert(const std::string& message, const std::string& title) {
    // The texts are stored before the box is shown, and a later alert or reset changes what the
    // returned references read.
    headless().alertTitle = title;
    headless().alertMessage = message;
    ZQ_TRACE(title + ": " + message);
    if (engine::Window* w = window()) w->alert(message, title);
}

const std::string& ModchartWindow::lastAlertTitle() { return headless().alertTitle; }
const std::string& ModchartWindow::lastAlertMessage() { return headless().alertMessage; }

void ModchartWindow::reset() { headless() = Headless(); }
