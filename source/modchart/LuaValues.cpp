/*
 * Converts values between Lua's stack and the game's Dynamic type, recursing through tables,
 * arrays and objects. Reading goes back and forth between readAt, which handles one value, and
 * readTable, which calls readAt for each entry; both share one Reading, so the limits hold for the
 * whole read and not for each table. Writing is a single recursive push that builds tables from
 * the inside of each container outwards. Reading leaves the stack at the height it found, and a
 * successful push adds exactly one value.
 */
#include "modchart/LuaValues.h"

#include "engine/core/Trace.h"

#include <lua.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

constexpr int maxDepth = 32;
constexpr std::size_t maxValues = 100000;

// One read: the tables being read (a table met again inside itself reads as null) and the
// values it may still make.
struct Reading {
    // Holds table identities on the path from the root to the current table, not every table seen
    // so far.
    std::set<const void*> open;
    std::size_t left = maxValues;

    // Counts one value; false once the read has made as many as it may.
    bool take() {
        if (left == 0) return false;
        // The count reaches 0 only once in a read, so the trace appears once; the value that uses
        // up the last place is still made.
        if (--left == 0) ZQ_TRACE("a script value holds more than 100000 values; the rest reads as null");
        return true;
    }
};

engine::Dynamic readAt(lua_State* L, int index, int depth, Reading& reading);

// A table whose keys are all whole numbers; false for any other key. Looks at `most` keys.
bool wholeKeysOnly(lua_State* L, int table, std::size_t most) {
    bool whole = true;
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        // The type is tested before the number is read, because lua_tonumber would also accept the
        // text key "3". Infinity equals its own floor, so it needs the separate finite test.
        if (lua_type(L, -2) != LUA_TNUMBER || std::floor(lua_tonumber(L, -2)) != lua_tonumber(L, -2) ||
            !std::isfinite(lua_tonumber(L, -2)))
            whole = false;
        lua_pop(L, 1);
        if (!whole || most-- == 0) {
            // Leaving the loop early means lua_next will not consume the key, so it is popped
            // here. When the limit stops the scan, the answer rests on the keys seen so far.
            lua_pop(L, 1);
            break;
        }
    }
    return whole;
}

engine::Dynamic readTable(lua_State* L, int table, int depth, Reading& reading) {
    const void* identity = lua_topointer(L, table);
    if (depth >= maxDepth || reading.open.count(identity)) {
        ZQ_TRACE("a script table nests too deep or holds itself; that part reads as null");
        return {};
    }
    // Each level keeps a key and a value on the stack while deeper ones are read, so room is
    // requested per level. Failing here comes before the table is marked open, so there is nothing
    // to undo.
    if (!lua_checkstack(L, 4)) return {};
    reading.open.insert(identity);
    engine::Dynamic result;
    if (wholeKeysOnly(L, table, reading.left)) {
        // Keys in ascending order; the array grows to the highest key, gaps are null.
        std::map<double, engine::Dynamic> byKey;
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            if (reading.left == 0) {
                // Both the key and the value go, since no further lua_next call will take the key.
                lua_pop(L, 2);
                break;
            }
            // The value is on top, and its position is passed as an absolute index because nested
            // reads push more values above it.
            byKey[lua_tonumber(L, -2)] = readAt(L, lua_gettop(L), depth + 1, reading);
            lua_pop(L, 1);
        }
        result = engine::Dynamic::array();
        // With keys 1 and 4, the first value makes the size 1; then 1 + 1 < 4 and 2 + 1 < 4 each
        // add a null, and the value of key 4 lands at position 3. Each null uses up one of the
        // read's values.
        for (const auto& [key, value] : byKey) {
            // Keys below 1 have no array position; very large ones would need a huge array.
            if (key < 1 || key > 1e6) continue;
            while (result.size() + 1 < static_cast<std::size_t>(key) && reading.take()) result.push(engine::Dynamic());
            if (result.size() + 1 < static_cast<std::size_t>(key)) break; // no values left for the gap
            result.push(value);
        }
    } else {
        result = engine::Dynamic::object();
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            if (reading.left == 0) {
                lua_pop(L, 2);
                break;
            }
            std::string name;
            if (lua_type(L, -2) == LUA_TSTRING || lua_type(L, -2) == LUA_TNUMBER) {
                lua_pushvalue(L, -2); // tostring on a copy, so lua_next keeps its key
                name = lua_tostring(L, -1);
                lua_pop(L, 1);
            } else {
                // Other keys have no plain text, so the type name serves: a key of true is stored
                // as "boolean", and all boolean keys of a table share that name.
                name = LuaValues::typeName(L, -2);
            }
            result.set(name, readAt(L, lua_gettop(L), depth + 1, reading));
            lua_pop(L, 1);
        }
    }
    // Unmarks the table, so one that appears twice side by side is read in full both times; only
    // nesting inside itself gives null.
    reading.open.erase(identity);
    return result;
}

engine::Dynamic readAt(lua_State* L, int index, int depth, Reading& reading) {
    // Nil and unsupported values count towards the limit as well.
    if (!reading.take()) return {};
    switch (lua_type(L, index)) {
    case LUA_TNIL:
    case LUA_TNONE:
        return {};
    case LUA_TBOOLEAN:
        return engine::Dynamic(lua_toboolean(L, index) != 0);
    case LUA_TNUMBER:
        return engine::Dynamic(static_cast<double>(lua_tonumber(L, index)));
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        // Built with the length, so zero bytes inside a Lua string are kept.
        return engine::Dynamic(std::string(text, length));
    }
    case LUA_TTABLE:
        return readTable(L, index, depth, reading);
    default:
        ZQ_TRACE("return value not supported\n");
        return {};
    }
}

} // namespace

engine::Dynamic LuaValues::read(lua_State* L, int index) {
    // A relative index would shift as the read pushes values, so it becomes absolute: with 5
    // values on the stack, -1 turns into 5. Pseudo-indices such as the registry's are left alone.
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    Reading reading;
    return readAt(L, index, 0, reading);
}

bool LuaValues::push(lua_State* L, const engine::Dynamic& value) {
    // Three slots cover the widest case, an object's table, key and value; each recursive call
    // asks for its own.
    if (!lua_checkstack(L, 3)) return false;
    switch (value.type()) {
    case engine::Dynamic::Type::Null:
        lua_pushnil(L);
        return true;
    case engine::Dynamic::Type::Bool:
        lua_pushboolean(L, value.asBool());
        return true;
    case engine::Dynamic::Type::Int:
        lua_pushinteger(L, value.asInt());
        return true;
    case engine::Dynamic::Type::Float:
        lua_pushnumber(L, value.asNumber());
        return true;
    case engine::Dynamic::Type::String: {
        const std::string& text = value.asString();
        lua_pushlstring(L, text.data(), text.size());
        return true;
    }
    case engine::Dynamic::Type::Array: {
        lua_createtable(L, static_cast<int>(value.size()), 0);
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A failed push leaves nothing on the stack, so nil stands in for the element;
            // otherwise lua_rawseti would take the table itself as the value.
            if (!push(L, value.at(i))) lua_pushnil(L);
            lua_rawseti(L, -2, static_cast<int>(i + 1));
        }
        return true;
    }
    case engine::Dynamic::Type::Object: {
        const auto* members = value.objectData();
        lua_createtable(L, 0, members ? static_cast<int>(members->size()) : 0);
        if (members) {
            for (const auto& [name, member] : *members) {
                lua_pushlstring(L, name.data(), name.size());
                // Assigning nil leaves the name absent from the Lua table, as a null member does
                // too.
                if (!push(L, member)) lua_pushnil(L);
                lua_settable(L, -3);
            }
        }
        return true;
    }
    }
    return false;
}

engine::Dynamic LuaValues::fromValue(const engine::Value& value) {
    switch (value.type()) {
    case engine::Value::Type::Null:
        return {};
    case engine::Value::Type::Bool:
        return engine::Dynamic(value.asBool());
    case engine::Value::Type::Int:
        return engine::Dynamic(value.asInt());
    case engine::Value::Type::Float:
        return engine::Dynamic(value.asFloat());
    case engine::Value::Type::String:
        return engine::Dynamic(value.asString());
    case engine::Value::Type::Object:
        return {};
    case engine::Value::Type::List: {
        engine::Dynamic list = engine::Dynamic::array();
        // An object in the list becomes null but keeps its place, so the other elements hold their
        // positions.
        for (const engine::Value& element : value.asList()) list.push(fromValue(element));
        return list;
    }
    }
    return {};
}

const char* LuaValues::typeName(lua_State* L, int index) { return lua_typename(L, lua_type(L, index)); }
