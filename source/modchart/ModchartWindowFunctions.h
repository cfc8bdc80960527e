#pragma once
// The script functions over the game window (ModchartWindow): its position, its size and the
// size of the display it is on.

class ModchartWindowFunctions {
public:
    // Registers setWindowPos, getWindowX, getWindowY, resizeWindow, getScreenWidth,
    // getScreenHeight, getWindowWidth and getWindowHeight, in that order.
    static void add();
};
