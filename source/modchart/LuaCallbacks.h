#pragma once
// The binding between script globals and game functions. add() stores a game function under a
// name in one map shared by every Lua state (a later add of the name replaces the entry);
// push() makes the Lua function that calls it through one handler, which the bridge stores as
// the global of that name. The handler looks the name up at call time (no entry: no results),
// reads every argument the script passed by the LuaValues rule (more than 5 fail with "> 5
// arguments is not supported"), calls the function and pushes a result that is not null.
// Otherwise the script gets its own last argument back, or nil when it passed none.
//
// A game function reports a script error by throwing (any std::exception): the handler turns
// it into a Lua error with the same text, which the running protected call catches, so no
// error inside a script function ever leaves the script. Time spent in a game function counts
// against the running entry's budget: past its deadline the call ends in "script ran too long".
#include "engine/media/Dynamic.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct lua_State;

class LuaCallbacks {
public:
    using Args = std::vector<engine::Dynamic>;
    using Function = std::function<engine::Dynamic(const Args&)>;

    static constexpr int maxArguments = 5;

    static void add(const std::string& name, Function function);
    // Pushes the Lua function that calls the game function registered as `name`.
    static void push(lua_State* L, const std::string& name);
    // The registered names (the map outlives every Lua state).
    static const std::map<std::string, Function>& functions();

private:
    static int handler(lua_State* L);
};
