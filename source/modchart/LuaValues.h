#pragma once
// Values crossing between the game and a Lua state. read() turns the Lua value at a stack
// position into a game value: nil is null, booleans, numbers (always floating point) and
// strings as they are; a table whose keys are all whole numbers (an empty one included) is an
// array with key k at position k - 1, any other table an object keyed by each key's text form;
// functions, userdata and threads are null, with the trace "return value not supported\n".
// Tables are read at most 32 levels deep, a table met again inside itself reads as null, and one
// read makes at most 100000 values (the gaps of an array included; past that the rest reads as
// null, with a trace), so self-referential and huge tables are safe. push() does the reverse for
// null, Booleans, numbers (whole ones as Lua integers), texts, arrays (keys 1..n) and objects; it
// reports false, pushing nothing, for anything else.
#include "engine/core/Value.h"
#include "engine/media/Dynamic.h"

struct lua_State;

class LuaValues {
public:
    static engine::Dynamic read(lua_State* L, int index);
    static bool push(lua_State* L, const engine::Dynamic& value);
    // A by-name value as a game value: objects (sprites, cameras, ...) give null.
    static engine::Dynamic fromValue(const engine::Value& value);
    // The type name of the value at a position ("number", "table", ...).
    static const char* typeName(lua_State* L, int index);
};
