/*
 * Builds Lua states whose memory and running time are bounded, and runs script code in them under
 * a budget. A Record travels as the allocator's user data, so the allocator, the hook, checkTime
 * and enter all reach the same counters from a bare lua_State. enter sets the deadline; the hook,
 * large allocations and checkTime compare the clock with it, and enter turns what they recorded
 * into an Outcome and a strike count. A state has to come from open and end in close, because
 * close also frees the Record.
 */
#include "modchart/LuaSandbox.h"

#include "modchart/LuaPatterns.h"

#include "engine/core/Trace.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int hookInterval = 1000;                // instructions between two looks at the clock
constexpr std::size_t largeAllocation = 64 << 10; // past the deadline these fail at once

// Copied into each Record by open, so a later setLimits leaves states that are already open as
// they were.
LuaSandbox::Limits current = LuaSandbox::standard;

// What one state runs under; the allocator's user data, so every state finds its own.
struct Record {
    LuaSandbox::Limits limits;
    std::size_t used = 0;
    // Zero means that no script entry is running: the cap and the deadline are then ignored, and
    // the deadline may be a stale one.
    int depth = 0; // entries running (an entry may be entered again from inside)
    Clock::time_point deadline;
    std::chrono::milliseconds budget{0};
    // Stays set until the outermost entry returns, so a script that catches the error is still
    // over time.
    bool overTime = false;
    bool capHit = false;
    int strikes = 0;
};

void* cappedAllocation(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
    Record& record = *static_cast<Record*>(data);
    // With no block there is nothing to give back, whatever oldSize says.
    const std::size_t old = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        record.used -= old;
        return nullptr;
    }
    // Only growth inside an entry can be refused; shrinking and work outside entries pass. With
    // 100 bytes used, growing a block from 40 to 64 is tested as 100 - 40 + 64 = 124. Since used
    // already includes old, the unsigned subtraction does not wrap.
    if (newSize > old && record.depth > 0) {
        if (record.used - old + newSize > record.limits.memory) {
            // Remembered here because the script may catch the memory error with its own pcall;
            // enter still reports the entry as over its memory.
            record.capHit = true;
            return nullptr;
        }
        // Work that a single instruction does on large strings is bounded here, where the
        // instruction hook cannot reach it.
        if (newSize - old >= largeAllocation && (record.overTime || Clock::now() >= record.deadline)) {
            record.overTime = true;
            return nullptr;
        }
    }
    void* moved = std::realloc(block, newSize);
    if (!moved) return newSize <= old ? block : nullptr; // a block that cannot shrink stays as it is
    // Counted only once realloc has succeeded, so a refused request leaves the total alone.
    record.used = record.used - old + newSize;
    return moved;
}

Record* recordOf(lua_State* L) {
    void* data = nullptr;
    // The allocator's address marks a state made by open. For any other state the user data is of
    // an unknown type, so the answer is null and callers have to check it.
    return lua_getallocf(L, &data) == cappedAllocation ? static_cast<Record*>(data) : nullptr;
}

void budgetHook(lua_State* L, lua_Debug*);

// Raises the error, and from now on the hook raises it again on every instruction.
void raiseOverTime(lua_State* L, Record& record) {
    record.overTime = true;
    // A count of 1 replaces the usual interval, so script code that catches the error meets it
    // again at its next instruction. enter restores the interval.
    lua_sethook(L, budgetHook, LUA_MASKCALL | LUA_MASKCOUNT, 1);
    luaL_where(L, 0); // where the running script function is, when it is one
    lua_pushfstring(L, "script ran too long (budget %d ms)", static_cast<int>(record.budget.count()));
    lua_concat(L, 2);
    lua_error(L);
}

bool pastDeadline(const Record& record) {
    // depth is tested first because the deadline means something only during an entry; overTime
    // then spares a look at the clock.
    return record.depth > 0 && (record.overTime || Clock::now() >= record.deadline);
}

void budgetHook(lua_State* L, lua_Debug*) {
    Record* record = recordOf(L);
    if (record && pastDeadline(*record)) raiseOverTime(L, *record);
}

// Lua calls this for an error outside any protected call, and ends the process once it returns, so
// the trace is the last word.
int panicTrace(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    ZQ_TRACE(std::string("PANIC: unprotected error in call to Lua API (") + (message ? message : "?") + ")");
    return 0;
}

int scriptPrint(lua_State* L) {
    const int count = lua_gettop(L);
    for (int i = 1; i <= count; ++i) {
        // Upvalue 1 is the tostring function captured at set-up, so a script that replaces the
        // global tostring does not change print.
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) {
            lua_pop(L, 1);
            lua_pushliteral(L, "?");
        }
        if (i < count) lua_pushliteral(L, "\t");
    }
    if (count == 0)
        lua_pushliteral(L, "");
    else
        lua_concat(L, 2 * count - 1);
    engine::trace("modchart.lua", 0, lua_tostring(L, -1));
    return 0;
}

// loadstring(text [, name]) or loadstring(reader [, name]): the reader's pieces, up to a nil or
// an empty one, make the text.
int scriptLoadstring(lua_State* L) {
    std::size_t length = 0;
    const char* text = nullptr;
    if (lua_type(L, 1) == LUA_TFUNCTION) {
        // Fixes the layout: reader at 1, name or nil at 2, so the new table lands at 3, the index
        // used below. Keeping the pieces in that table holds the stack at one height however many
        // the reader returns.
        lua_settop(L, 2);
        lua_newtable(L);
        int pieces = 0;
        for (;;) {
            lua_pushvalue(L, 1);
            lua_call(L, 0, 1);
            if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) break;
            if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
            lua_rawseti(L, 3, ++pieces);
        }
        lua_pop(L, 1);
        luaL_Buffer buffer;
        luaL_buffinit(L, &buffer);
        for (int i = 1; i <= pieces; ++i) {
            lua_rawgeti(L, 3, i);
            luaL_addvalue(&buffer);
        }
        luaL_pushresult(&buffer);
        text = lua_tolstring(L, -1, &length);
    } else {
        text = luaL_checklstring(L, 1, &length);
    }
    // A text without a name is named by itself; for a reader the leading "=" makes messages show
    // "(load)" as it stands.
    const char* name = luaL_optstring(L, 2, lua_type(L, 1) == LUA_TFUNCTION ? "=(load)" : text);
    if (LuaSandbox::loadText(L, text, length, name) == 0) return 1;
    lua_pushnil(L);
    // Moves nil below the message, so that the script receives nil first and the message second.
    lua_insert(L, -2);
    return 2;
}

// The libraries a script gets, and the parts of them it does not.
void openConfinedLibraries(lua_State* L) {
    static const luaL_Reg libraries[] = {{"", luaopen_base},
                                         {LUA_TABLIBNAME, luaopen_table},
                                         {LUA_STRLIBNAME, luaopen_string},
                                         {LUA_MATHLIBNAME, luaopen_math},
                                         {LUA_BITLIBNAME, luaopen_bit},
                                         {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(L, library.func);
        lua_pushstring(L, library.name);
        lua_call(L, 1, 0);
    }
    static const char* const confine = R"(
        local time, clock, date, difftime = os.time, os.clock, os.date, os.difftime
        os = { time = time, clock = clock, date = date, difftime = difftime }
        dofile, loadfile, load, newproxy = nil, nil, nil, nil
        string.dump = nil
    )";
    if (luaL_dostring(L, confine) != 0) {
        ZQ_TRACE(std::string("the script library set-up failed: ") + lua_tostring(L, -1));
        lua_pop(L, 1);
    }
    lua_pushcfunction(L, scriptLoadstring);
    lua_setfield(L, LUA_GLOBALSINDEX, "loadstring");
    lua_getfield(L, LUA_GLOBALSINDEX, "tostring");
    lua_pushcclosure(L, scriptPrint, 1);
    lua_setfield(L, LUA_GLOBALSINDEX, "print");
    // Comes after the libraries are opened, since it replaces functions in the string table that
    // luaopen_string makes.
    LuaPatterns::open(L);
}

struct TextPiece {
    const char* text;
    std::size_t length;
};

const char* readPiece(lua_State*, void* data, std::size_t* size) {
    auto* piece = static_cast<TextPiece*>(data);
    *size = piece->length;
    // The second call then finds length 0 and returns null, which tells Lua that the text has
    // ended.
    piece->length = 0;
    return *size ? piece->text : nullptr;
}

struct FilePieces {
    std::FILE* file = nullptr;
    bool first = true;
    bool compiled = false; // the file starts as a compiled chunk does
    char buffer[16384];
};

const char* readFilePiece(lua_State*, void* data, std::size_t* size) {
    auto* pieces = static_cast<FilePieces*>(data);
    *size = std::fread(pieces->buffer, 1, sizeof pieces->buffer, pieces->file);
    if (pieces->first && *size > 0) pieces->compiled = pieces->buffer[0] == LUA_SIGNATURE[0];
    pieces->first = false;
    return *size ? pieces->buffer : nullptr;
}

constexpr const char* compiledRefused = "compiled chunks are not loaded";

} // namespace

void LuaSandbox::setLimits(const Limits& limits) { current = limits; }

const LuaSandbox::Limits& LuaSandbox::limits() { return current; }

lua_State* LuaSandbox::open() {
    auto* record = new Record;
    record->limits = current;
    // The Record must exist first, because lua_newstate already allocates through it. Its depth is
    // 0, so neither the cap nor the deadline touches the set-up.
    lua_State* L = lua_newstate(cappedAllocation, record);
    if (!L) {
        delete record;
        return nullptr;
    }
    lua_atpanic(L, panicTrace);
    luaJIT_setmode(L, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_sethook(L, budgetHook, LUA_MASKCALL | LUA_MASKCOUNT, hookInterval);
    openConfinedLibraries(L);
    return L;
}

void LuaSandbox::close(lua_State* L) {
    if (!L) return;
    // Fetched before lua_close, which invalidates L, and deleted after it, because closing frees
    // every block through the allocator and so still updates the Record.
    Record* record = recordOf(L);
    lua_close(L);
    delete record;
}

LuaSandbox::Outcome LuaSandbox::enter(lua_State* L, Entry entry, Body body, void* data) {
    // Pushed before the entry begins: outside it no cap applies, so this cannot fail unprotected.
    lua_pushcfunction(L, body);
    lua_pushlightuserdata(L, data);
    Record* record = recordOf(L);
    // Only the outermost entry starts a budget. A Call made from inside a SetUp entry shares what
    // is left of the set-up time and gets no 250 ms of its own.
    if (record && record->depth++ == 0) {
        record->budget = entry == Entry::SetUp ? record->limits.setUp : record->limits.call;
        record->deadline = Clock::now() + record->budget;
        record->overTime = false;
        record->capHit = false;
    }
    Outcome outcome;
    outcome.status = lua_pcall(L, 1, 1, 0);
    // A nested entry returns just its status; the budget verdict and the strike belong to the
    // outermost one.
    if (!record || --record->depth > 0) return outcome;
    outcome.budget = record->budget;
    // The clock is read once more to catch a body that finished late without the hook or an
    // allocation noticing. Time takes precedence when the cap was hit too.
    if (record->overTime || Clock::now() > record->deadline)
        outcome.over = Over::Time;
    else if (record->capHit)
        outcome.over = Over::Memory;
    if (record->overTime) lua_sethook(L, budgetHook, LUA_MASKCALL | LUA_MASKCOUNT, hookInterval);
    record->overTime = false;
    if (outcome.over != Over::None)
        ++record->strikes;
    else if (outcome.status == 0 && entry != Entry::Global)
        record->strikes = 0;
    return outcome;
}

bool LuaSandbox::spent(lua_State* L) {
    const Record* record = recordOf(L);
    return record && record->strikes >= strikesToClose;
}

void LuaSandbox::checkTime(lua_State* L) {
    Record* record = recordOf(L);
    if (record && pastDeadline(*record)) raiseOverTime(L, *record);
}

int LuaSandbox::loadText(lua_State* L, const char* text, std::size_t length, const char* chunkName) {
    // Checked here to give the sandbox's own message; mode "t" below makes Lua itself refuse
    // compiled chunks as well. Empty text skips the look at its first byte.
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushstring(L, compiledRefused);
        return LUA_ERRSYNTAX;
    }
    TextPiece piece{text, length};
    return lua_loadx(L, readPiece, &piece, chunkName, "t");
}

int LuaSandbox::loadFile(lua_State* L, const char* path) {
    lua_pushfstring(L, "@%s", path); // the chunk's name, on the stack while the file is open
    FilePieces pieces;
    pieces.file = std::fopen(path, "rb");
    int status = LUA_ERRFILE;
    if (!pieces.file) {
        lua_pushfstring(L, "cannot open %s", path);
    } else {
        status = lua_loadx(L, readFilePiece, &pieces, lua_tostring(L, -1), "t");
        // Has to be asked before fclose, after which the stream may not be used.
        const bool unreadable = std::ferror(pieces.file) != 0;
        std::fclose(pieces.file);
        // Syntax errors keep Lua's own message; only these two causes get a clearer one in its
        // place.
        if (status != 0 && (pieces.compiled || unreadable)) {
            lua_pop(L, 1);
            lua_pushfstring(L, "%s: %s", path, unreadable ? "cannot read the file" : compiledRefused);
        }
    }
    // Removes the chunk name from under the function or message, leaving exactly one value.
    lua_remove(L, -2);
    return status;
}
