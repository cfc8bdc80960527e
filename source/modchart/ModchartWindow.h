#pragma once
// The application window as scripts see it: position, size, the display's current mode and the
// alert box. It acts on the open game window when there is one; without one (headless runs) it
// keeps a window of its own, 1280 x 720 at (0, 0) on a 1920 x 1080 display, so the same calls
// answer the same way. Sizes are kept within 1 to 16384 pixels; positions pass unchanged.
// Every alert is also kept, so tests can read the last one.
#include <string>

class ModchartWindow {
public:
    static int x();
    static int y();
    static void setX(int x);
    static void setY(int y);
    static int width();
    static int height();
    static void resize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // Shows a message box (standard error without a display) and traces it.
    static void alert(const std::string& message, const std::string& title);
    static const std::string& lastAlertTitle();
    static const std::string& lastAlertMessage();
    // Back to the headless window's start values, and no alert.
    static void reset();

    static constexpr int largestSide = 16384;
};
