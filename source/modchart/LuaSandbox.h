#pragma once
// The Lua state a song script runs in.
//
// Each entry into the script (enter: the top-level run, an event, a tween completion, a read or
// write of a global, whose metamethods are script code) runs one body in a protected call, so no
// error of the script, or of a metamethod it set, escapes into the game.
//
// What a script gets: the base library without dofile, loadfile, load and newproxy (a finalizer
// running in the middle of the game's own Lua calls), with a loadstring that compiles text only
// (from a string, or the pieces a reader function returns) and answers nil, "compiled chunks are
// not loaded" to a compiled chunk; string (without dump), table, math, bit, coroutine; os.time,
// os.clock, os.date and os.difftime. No io, no package loading, no debug, jit or ffi. print goes
// to the trace.
#include <cstddef>

struct lua_State;

class LuaSandbox {
public:
    // A new state with the confined libraries; null when there is no memory for one.
    static lua_State* open();
    // Closes a state made by open().
    static void close(lua_State* L);

    using Body = int (*)(lua_State*);
    // Calls body protected with `data` as its one argument (a light userdata). Returns the status
    // (0 = success) and leaves one value on the stack: the body's first result (nil when none) or
    // the error message.
    static int enter(lua_State* L, Body body, void* data);

    // Compiles text (never a compiled chunk) into a function on the stack, as lua_load does:
    // 0, or an error code with the message pushed ("compiled chunks are not loaded" for one).
    static int loadText(lua_State* L, const char* text, std::size_t length, const char* chunkName);
    // The same for a file's text, named "@<path>" in messages.
    static int loadFile(lua_State* L, const char* path);
};
