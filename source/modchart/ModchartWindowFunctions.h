#pragma once
// The script functions over the game window (ModchartWindow): its position, its size and the
// size of the display it is on.
struct lua_State;

class ModchartWindowFunctions {
public:
    // Registers setWindowPos, getWindowX, getWindowY, resizeWindow, getScreenWidth,
    // getScreenHeight, getWindowWidth and getWindowHeight, in that order.
    static void add(lua_State* L);
};
