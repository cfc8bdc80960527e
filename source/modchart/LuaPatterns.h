#pragma once
// The string library's pattern functions (find, match, gmatch, gsub) for script states, with
// Lua 5.1's pattern language, so that a pattern whose backtracking explodes cannot hold the game
// inside C: the matcher counts its steps and looks at the running entry's deadline
// (LuaSandbox::checkTime) every few thousand of them, and a pattern nests at most 200 levels of
// repetitions and captures ("pattern too complex" past that). A '^' starts an anchored match in
// find, match and gsub, and is a plain character in gmatch.
struct lua_State;

class LuaPatterns {
public:
    // Puts the four functions into the state's string table (the strings' method table too).
    static void open(lua_State* L);
};
