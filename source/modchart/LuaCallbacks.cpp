#include "modchart/LuaCallbacks.h"

#include "modchart/LuaSandbox.h"
#include "modchart/LuaValues.h"

#include <lua.hpp>

#include <exception>

namespace {

std::map<std::string, LuaCallbacks::Function>& callbackMap() {
    static std::map<std::string, LuaCallbacks::Function> map;
    return map;
}

// Runs the call; returns the number of results, or -1 with the error message pushed. Every C++
// object lives inside this function, so the Lua error raised by the caller unwinds nothing of ours.
int dispatch(lua_State* L) {
    try {
        const std::string name = lua_tostring(L, lua_upvalueindex(1));
        auto found = callbackMap().find(name);
        if (found == callbackMap().end()) return 0;
        const int count = lua_gettop(L);
        if (count > LuaCallbacks::maxArguments) {
            lua_pushstring(L, "> 5 arguments is not supported");
            return -1;
        }
        LuaCallbacks::Args args;
        for (int i = 1; i <= count; ++i) args.push_back(LuaValues::read(L, i));
        const LuaCallbacks::Function function = found->second; // the call may register again
        const engine::Dynamic result = function(args);
        if (!result.isNull() && LuaValues::push(L, result)) return 1;
        if (lua_gettop(L) == 0) lua_pushnil(L);
        return 1;
    } catch (const std::exception& e) {
        lua_pushstring(L, e.what());
        return -1;
    } catch (...) {
        lua_pushstring(L, "error in a script function");
        return -1;
    }
}

} // namespace

void LuaCallbacks::add(const std::string& name, Function function) { callbackMap()[name] = std::move(function); }

void LuaCallbacks::push(lua_State* L, const std::string& name) {
    lua_pushlstring(L, name.data(), name.size());
    lua_pushcclosure(L, &LuaCallbacks::handler, 1);
}

const std::map<std::string, LuaCallbacks::Function>& LuaCallbacks::functions() { return callbackMap(); }

int LuaCallbacks::handler(lua_State* L) {
    const int results = dispatch(L);
    if (results < 0) return lua_error(L);
    LuaSandbox::checkTime(L);
    return results;
}
