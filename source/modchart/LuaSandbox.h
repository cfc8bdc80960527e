#pragma once
// The Lua state a song script runs in, and the limits it runs under.
//
// open() makes a state whose every allocation goes through a counting allocator with a cap, with
// the JIT engine off (so the interpreter runs every instruction and hooks fire), a budget hook on
// every call and every 1000 instructions, the confined libraries (below) and the bounded pattern
// functions of LuaPatterns.
//
// Each entry into the script (enter: the top-level run, an event, a tween completion, a read or
// write of a global, whose metamethods are script code) runs one body in a protected call under a
// wall-time budget. Past the budget the hook raises "script ran too long" on every further
// instruction until the entry returns, so the script's own pcall cannot keep it running; the
// pattern functions and the game's script functions check the same deadline. While an entry runs,
// an allocation past the cap fails as Lua's "not enough memory" error. An entry that ran over its
// budget or hit the cap is a strike; a call of the script that returns within its budgets clears
// the strikes (one that fails, such as a call of an event the script does not define, and a read
// or write of a global leave them), and after three strikes in a row the state is spent and its
// owner closes it. Outside entries (the bridge's own work) no script code runs and no cap applies.
//
// What a script gets: the base library without dofile, loadfile, load and newproxy (a finalizer
// running in the middle of the game's own Lua calls), with a loadstring that compiles text only
// (from a string, or the pieces a reader function returns) and answers nil, "compiled chunks are
// not loaded" to a compiled chunk; string (without dump), table, math, bit, coroutine; os.time,
// os.clock, os.date and os.difftime. No io, no package loading, no debug, jit or ffi. print goes
// to the trace.
#include <chrono>
#include <cstddef>

struct lua_State;

class LuaSandbox {
public:
    struct Limits {
        std::chrono::milliseconds setUp; // the top-level run and the "start" event
        std::chrono::milliseconds call;  // every other entry
        std::size_t memory;              // bytes a state may hold
    };
    static constexpr Limits standard{std::chrono::milliseconds(5000), std::chrono::milliseconds(250), 256u << 20};
    static constexpr int strikesToClose = 3;

    // The limits of the states opened from now on (standard until set).
    static void setLimits(const Limits& limits);
    static const Limits& limits();

    // A new state as described above; null when there is no memory for one.
    static lua_State* open();
    // Closes a state made by open() (script code cannot run any more) and frees its record.
    static void close(lua_State* L);

    enum class Entry {
        SetUp,  // the top-level run and the "start" event: the set-up budget
        Call,   // any other call of the script: the call budget
        Global, // a read or write of a global: the call budget; a clean one leaves the strikes
    };
    enum class Over { None, Time, Memory };
    struct Outcome {
        int status = 0;         // of the protected call; 0 = success
        Over over = Over::None; // the budget this entry broke, if any
        std::chrono::milliseconds budget{0};
    };
    using Body = int (*)(lua_State*);
    // Calls body protected with `data` as its one argument (a light userdata) under the entry's
    // budget. Leaves one value on the stack: the body's first result (nil when none) or the
    // error message.
    static Outcome enter(lua_State* L, Entry entry, Body body, void* data);
    // The state has broken its budgets on strikesToClose entries in a row.
    static bool spent(lua_State* L);

    // For C functions the script calls: raises "script ran too long" when the running entry is
    // past its deadline. Does nothing on a state not made by open().
    static void checkTime(lua_State* L);

    // Compiles text (never a compiled chunk) into a function on the stack, as lua_load does:
    // 0, or an error code with the message pushed ("compiled chunks are not loaded" for one).
    static int loadText(lua_State* L, const char* text, std::size_t length, const char* chunkName);
    // The same for a file's text, named "@<path>" in messages.
    static int loadFile(lua_State* L, const char* path);
};
