/*
 * Registers small closures that pass script arguments on to ModchartWindow and wrap its answers as
 * script values. They capture nothing and find the window at call time, so unlike the tween
 * functions they need no bridge number.
 */
#include "modchart/ModchartWindowFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartWindow.h"

using engine::Dynamic;
using Args = LuaCallbacks::Args;

void ModchartWindowFunctions::add() {
    // Two moves, x then y, each keeping the other coordinate; positions are not clamped.
    LuaCallbacks::add("setWindowPos", [](const Args& a) {
        const ModchartArgs args(a);
        ModchartWindow::setX(args.whole(0));
        ModchartWindow::setY(args.whole(1));
        return Dynamic();
    });
    LuaCallbacks::add("getWindowX", [](const Args&) { return Dynamic(ModchartWindow::x()); });
    LuaCallbacks::add("getWindowY", [](const Args&) { return Dynamic(ModchartWindow::y()); });
    LuaCallbacks::add("resizeWindow", [](const Args& a) {
        // Both sizes go in one call, and ModchartWindow brings them into range.
        const ModchartArgs args(a);
        ModchartWindow::resize(args.whole(0), args.whole(1));
        return Dynamic();
    });
    LuaCallbacks::add("getScreenWidth", [](const Args&) { return Dynamic(ModchartWindow::screenWidth()); });
    LuaCallbacks::add("getScreenHeight", [](const Args&) { return Dynamic(ModchartWindow::screenHeight()); });
    LuaCallbacks::add("getWindowWidth", [](const Args&) { return Dynamic(ModchartWindow::width()); });
    LuaCallbacks::add("getWindowHeight", [](const Args&) { return Dynamic(ModchartWindow::height()); });
}
