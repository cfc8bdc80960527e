#include "modchart/ModchartWindowFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartWindow.h"

using engine::Dynamic;
using Args = LuaCallbacks::Args;

void ModchartWindowFunctions::add(lua_State* L) {
    LuaCallbacks::add(L, "setWindowPos", [](const Args& a) {
        const ModchartArgs args(a);
        ModchartWindow::setX(args.whole(0));
        ModchartWindow::setY(args.whole(1));
        return Dynamic();
    });
    LuaCallbacks::add(L, "getWindowX", [](const Args&) { return Dynamic(ModchartWindow::x()); });
    LuaCallbacks::add(L, "getWindowY", [](const Args&) { return Dynamic(ModchartWindow::y()); });
    LuaCallbacks::add(L, "resizeWindow", [](const Args& a) {
        const ModchartArgs args(a);
        ModchartWindow::resize(args.whole(0), args.whole(1));
        return Dynamic();
    });
    LuaCallbacks::add(L, "getScreenWidth", [](const Args&) { return Dynamic(ModchartWindow::screenWidth()); });
    LuaCallbacks::add(L, "getScreenHeight", [](const Args&) { return Dynamic(ModchartWindow::screenHeight()); });
    LuaCallbacks::add(L, "getWindowWidth", [](const Args&) { return Dynamic(ModchartWindow::width()); });
    LuaCallbacks::add(L, "getWindowHeight", [](const Args&) { return Dynamic(ModchartWindow::height()); });
}
