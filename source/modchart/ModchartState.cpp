/*
 * Runs a song's Lua script and carries values between it and the game. Construction opens the
 * state, runs the script's top level, then writes the globals, the game functions and the receptor
 * defaults. After that the game sends events through executeState, callLua or callLive, and the
 * script acts on sprites and actors through the registered functions. Calls, loads and global
 * reads and writes go through LuaSandbox::enter, and settle then reports the outcome and may close
 * the state. The state is static, so each bridge compares its generation with the live one before
 * using it.
 */
#include "modchart/ModchartState.h"

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "frame/Conductor.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "menus/MainMenuState.h"
#include "modchart/LuaCallbacks.h"
#include "modchart/LuaSandbox.h"
#include "modchart/LuaValues.h"
#include "modchart/ModchartActorFunctions.h"
#include "modchart/ModchartNoteFunctions.h"
#include "modchart/ModchartStageFunctions.h"
#include "modchart/ModchartTweenFunctions.h"
#include "modchart/ModchartWindow.h"
#include "modchart/ModchartWindowFunctions.h"
#include "play/HelperFunctions.h"
#include "play/PlayOptions.h"
#include "play/PlayState.h"

#include "engine/core/BitmapDraw.h"
#include "engine/core/Camera.h"
#include "engine/core/FrameCollection.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/Json.h"
#include "engine/media/Save.h"

#include <lua.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

// Shared by all bridges and null while no script is open. Any call that ends in settle can make it
// null, so test it again after such a call.
lua_State* ModchartState::lua = nullptr;
// Keyed by the id the script chose. Closing the Lua state does not empty it, so the sprites do not
// depend on the state's lifetime.
std::map<std::string, std::shared_ptr<engine::Sprite>> ModchartState::luaSprites;

namespace {

const char* const sourceFile = "source/ModchartState";

// Which bridge owns the open state: a bridge acts only while its number is the live one, so a
// bridge replaced by a newer one (or closed) sends nothing to the script any more.
unsigned liveGeneration = 0;

// The bodies of the bridge's entries into the script (LuaSandbox::enter): each runs protected,
// with its data as a light userdata argument, and holds no object that a Lua error would skip.

template <typename Data>
Data& dataOf(lua_State* L) {
    // Index 1 is absolute, so the data can still be reached after the body has pushed other
    // values.
    return *static_cast<Data*>(lua_touserdata(L, 1));
}

// Borrows the path: the string behind it must live until LuaSandbox::enter returns.
struct LoadData {
    const char* path;
};

// Compiles the script file (text only) and runs its top level.
int loadBody(lua_State* L) {
    // lua_error raises the value on top of the stack, here what loadFile left, so a compile error
    // leaves by the same way as a runtime error.
    if (LuaSandbox::loadFile(L, dataOf<LoadData>(L).path) != 0) return lua_error(L);
    lua_call(L, 0, 0);
    return 0;
}

// Goes in with the name and arguments and comes back with defined set, which lets protectedCall
// tell a script that lacks the event from one that failed in it.
struct CallData {
    const char* name;
    const ModchartState::Args* args;
    bool defined = false;
};

// Calls the global function of that name (nil when there is none, which fails) with one result.
int callBody(lua_State* L) {
    CallData& data = dataOf<CallData>(L);
    // Room for the arguments, the function and one more slot: 3 arguments ask for 5. Lua does not
    // grow its stack by itself when C code pushes.
    luaL_checkstack(L, static_cast<int>(data.args->size()) + 2, "too many arguments");
    lua_getfield(L, LUA_GLOBALSINDEX, data.name);
    // Noted before the call, because an error in lua_call jumps out of this body and nothing after
    // it runs.
    data.defined = lua_isfunction(L, -1);
    int pushed = 0;
    // Only values that were really pushed are counted. An unsupported argument is left out and the
    // later ones move up, so (a, unsupported, c) arrives as (a, c).
    for (const engine::Dynamic& arg : *data.args)
        if (ModchartState::toLua(L, arg)) ++pushed;
    lua_call(L, pushed, 1);
    return 1;
}

// The global of that name.
int readBody(lua_State* L) {
    // The userdata is the address of a char pointer, not the text itself, hence the const char* as
    // the data type.
    lua_getfield(L, LUA_GLOBALSINDEX, dataOf<const char*>(L));
    return 1;
}

struct WriteData {
    const char* name;
    const std::string* function; // a registered game function by name, or null for the number
    double number;
};

int writeBody(lua_State* L) {
    const WriteData& data = dataOf<WriteData>(L);
    // The function name decides: when it is set, number is ignored.
    if (data.function)
        LuaCallbacks::push(L, *data.function);
    else
        lua_pushnumber(L, data.number);
    lua_setfield(L, LUA_GLOBALSINDEX, data.name);
    return 0;
}

// Accepts a name that stays one path component, so it cannot lead out of the song's folder. ".."
// is refused anywhere, so "a..b" fails while "a.b" passes. An empty name passes too, and songFile
// tests for that itself.
bool safeName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
        name.find("..") == std::string::npos && name.find(':') == std::string::npos &&
        name.find('\0') == std::string::npos;
}

// The song name in lower case, used as its folder name; empty when no song is set.
std::string songKey() { return PlayState::SONG ? HelperFunctions::toLowerCase(PlayState::SONG->song) : std::string(); }

// The whole number at the start of a text: hexadecimal after "0x", decimal otherwise.
std::optional<long long> leadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int base = 10;
    // Needs at least one character after the 0 and takes both as the prefix. "0x1F" then reads 1
    // and 15, giving 1 * 16 + 15 = 31, while "0x" alone has no digit left and gives no number.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        // The first character that is no digit ends the number, so "12abc" gives 12 and "7.9"
        // gives 7.
        if (digit < 0) break;
        any = true;
        // Digits are added only while the value is below 2^52, so the largest result stays under
        // 2^57 and cannot overflow. Further digits are read but no longer counted.
        if (value < (1LL << 52)) value = value * base + digit;
    }
    if (!any) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

// The old state must be closed first: the constructor overwrites the static pointer, and the
// earlier state could then no longer be reached to free it.
std::shared_ptr<ModchartState> ModchartState::createModchartState() {
    close();
    return std::make_shared<ModchartState>();
}

// Raising the live number first makes every older bridge stale before the new state exists. The
// script's top level runs inside load(), before the globals and functions below are written, so it
// cannot use them yet; its event functions can. A global the script sets there under one of those
// names is overwritten.
ModchartState::ModchartState() : generation_(++liveGeneration) {
    engine::trace(sourceFile, 339, "opening a lua state (because we are cool :))");
    lua = LuaSandbox::open();
    // The bridge still exists after this but has no state, so open() is false and its calls do
    // nothing.
    if (!lua) {
        ModchartWindow::alert("LUA COMPILE ERROR:\nno memory for a Lua state", alertTitle);
        return;
    }
    engine::trace(sourceFile, 342, std::string("Lua version: ") + LUA_VERSION);
    engine::trace(sourceFile, 343, std::string("LuaJIT version: ") + LUAJIT_VERSION);
    // load() has already told the player, closed the state and asked for the menu.
    if (!load()) return;
    publishGlobals();
    registerFunctions();
    publishReceptorDefaults();
}

// Both halves are needed: lua is null after a close, and the generation differs when a newer
// bridge owns a state that is open.
bool ModchartState::open() const { return lua && generation_ == liveGeneration; }

// Collects any failure in error, so one exit at the end handles them all. A missing script file
// counts as a failure, just like a script that does not compile or run.
bool ModchartState::load() {
    std::string error;
    const std::string song = songKey();
    if (!PlayState::SONG) {
        error = "no song is set";
    } else if (!safeName(song)) {
        error = "the song name \"" + PlayState::SONG->song + "\" cannot name a script folder";
    } else {
        const std::string id = Paths::getPath("data/" + song + "/modchart.lua", engine::AssetType::Text);
        const std::string path = engine::Assets::resolvePath(id);
        if (path.empty()) {
            error = "cannot open " + id;
        } else {
            LoadData data{path.c_str()};
            const LuaSandbox::Outcome outcome = LuaSandbox::enter(lua, LuaSandbox::Entry::SetUp, loadBody, &data);
            // Takes the one value enter left on the stack, result or error, and must come before
            // settle, which may close the state.
            const std::optional<std::string> message = getLuaErrorMessage(lua);
            if (outcome.status != 0)
                error = message.value_or("the script failed");
            else
                settle("the script's top level", outcome, message, false);
        }
    }
    if (error.empty()) return true;
    // The alert comes first, then the state is closed before the switch to the menu, so this
    // bridge sends nothing more to the script.
    ModchartWindow::alert("LUA COMPILE ERROR:\n" + error, alertTitle);
    close();
    engine::G::switchState(LoadingState::getNextState(std::make_shared<MainMenuState>(), false));
    return false;
}

void ModchartState::publishGlobals() {
    PlayState* screen = PlayState::instance;
    const auto& camera = engine::G::camera();
    const auto hud = screen ? screen->camHUD : nullptr;
    // A saved speed of 1 stands for no choice. With a song speed of 1.8, a saved 2.3 gives 2.3 and
    // a saved 1 gives 1.8.
    const double savedSpeed = PlayOptions::hasScrollSpeed() ? PlayOptions::scrollSpeed() : 1;
    setVar("difficulty", PlayState::storyDifficulty);
    setVar("bpm", Conductor::bpm);
    setVar("scrollspeed", savedSpeed != 1 ? savedSpeed : (PlayState::SONG ? PlayState::SONG->speed : 1));
    setVar("fpsCap", engine::G::save().data.get("fpsCap").asNumber());
    // Reaches the script as 1 or 0, as every flag here does, since setVar writes numbers only.
    setVar("downscroll", PlayOptions::downscroll());
    setVar("curStep", 0);
    setVar("curBeat", 0);
    setVar("crochet", Conductor::stepCrochet);
    setVar("safeZoneOffset", Conductor::safeZoneOffset);
    setVar("hudZoom", hud ? hud->zoom : 1);
    setVar("cameraZoom", camera ? camera->zoom : 1);
    setVar("cameraAngle", camera ? camera->angle : 0);
    setVar("camHudAngle", hud ? hud->angle : 0);
    setVar("followXOffset", 0);
    setVar("followYOffset", 0);
    setVar("showOnlyStrums", false);
    setVar("strumLine1Visible", true);
    setVar("strumLine2Visible", true);
    setVar("screenWidth", engine::G::width);
    setVar("screenHeight", engine::G::height);
    setVar("windowWidth", engine::G::width);
    setVar("windowHeight", engine::G::height);
    setVar("hudWidth", hud ? hud->width : 0);
    setVar("hudHeight", hud ? hud->height : 0);
    setVar("mustHit", false);
    setVar("strumLineY", screen && screen->strumLine ? screen->strumLine->y : 0);
}

// Fills the LuaCallbacks registry first, then writes each entry as a global under its own name.
// The tween functions get the generation, which is what callLive checks before it calls back.
void ModchartState::registerFunctions() {
    ModchartStageFunctions::add();
    ModchartNoteFunctions::add();
    ModchartActorFunctions::add();
    ModchartWindowFunctions::add();
    ModchartTweenFunctions::add(generation_);
    for (const auto& entry : LuaCallbacks::functions()) {
        // Each write can end in settle closing the state, and writeGlobal does not test for that
        // itself.
        if (!open()) return;
        writeGlobal(entry.first, &entry.first, 0);
    }
}

void ModchartState::publishReceptorDefaults() {
    // With no receptors yet, the defaultStrum globals are simply not set.
    if (!PlayState::strumLineNotes) return;
    const auto& receptors = PlayState::strumLineNotes->members;
    for (std::size_t i = 0; i < receptors.size(); ++i) {
        const auto& receptor = receptors[i];
        // An empty slot is skipped but keeps its number, so the digit in defaultStrum3X is the
        // index getActorByName takes for the same receptor.
        if (!receptor) continue;
        const std::string index = std::to_string(i);
        engine::trace(sourceFile, 816,
                      engine::numberToText(receptor->x) + " " + engine::numberToText(receptor->y) + " " +
                          engine::numberToText(receptor->angle) + " | strum" + index);
        // floor goes down and not toward zero: 91.7 gives 91 and -0.5 gives -1.
        setVar("defaultStrum" + index + "X", std::floor(receptor->x));
        setVar("defaultStrum" + index + "Y", std::floor(receptor->y));
        setVar("defaultStrum" + index + "Angle", std::floor(receptor->angle));
        engine::trace(sourceFile, 823, "Adding strum" + index);
    }
}

// ---------------------------------------------------------------------------------------------
// Calls

std::string ModchartState::executeState(const std::string& name, const Args& args) {
    // The answer is "" for a closed state and also for a function that returns neither text nor
    // number. After a failed call it is the error message.
    if (!open()) return "";
    // The set-up event may make the script's sprites: it has the top level's budget.
    const auto entry = name == "start" ? LuaSandbox::Entry::SetUp : LuaSandbox::Entry::Call;
    return protectedCall(name, args, entry).second.value_or("");
}

engine::Dynamic ModchartState::callLua(const std::string& name, const Args& args,
                                       const std::optional<std::string>& type) {
    // A closed state gives an empty value; otherwise the answer is the call's status, 0 when it
    // ran, and not what the script function returned.
    if (!open()) return engine::Dynamic();
    return convert(engine::Dynamic(protectedCall(name, args, LuaSandbox::Entry::Call).first), type);
}

// For callers that keep a generation number and not a bridge, such as work that ends later. If the
// script was closed or replaced meanwhile, the call is dropped.
void ModchartState::callLive(unsigned generation, const std::string& name, const Args& args) {
    if (lua && generation == liveGeneration) protectedCall(name, args, LuaSandbox::Entry::Call);
}

// The state must be open, which the callers check. The message is copied out of Lua before settle
// runs, because settle may close the state that owns the text. On success the message holds the
// function's returned text or number.
std::pair<int, std::optional<std::string>> ModchartState::protectedCall(const std::string& name, const Args& args,
                                                                        LuaSandbox::Entry entry) {
    CallData data{name.c_str(), &args};
    const LuaSandbox::Outcome outcome = LuaSandbox::enter(lua, entry, callBody, &data);
    std::optional<std::string> message = getLuaErrorMessage(lua);
    settle(name, outcome, message, data.defined);
    return {outcome.status, message};
}

void ModchartState::settle(const std::string& event, const LuaSandbox::Outcome& outcome,
                           const std::optional<std::string>& message, bool traceFailure) {
    // A failure is traced only if the caller asks: an event the script never defined stays silent,
    // and load() shows its own alert.
    if (outcome.status != 0) {
        if (traceFailure) ZQ_TRACE("LUA ERROR: " + event + ": " + message.value_or("(no message)"));
    } else if (outcome.over == LuaSandbox::Over::Time) {
        // It returned, but after its deadline (the last of the game's functions it called ran late).
        ZQ_TRACE("LUA ERROR: " + event + ": script ran too long (budget " + std::to_string(outcome.budget.count()) +
                 " ms)");
    } else if (outcome.over == LuaSandbox::Over::Memory) {
        // The script caught its own "not enough memory" errors.
        ZQ_TRACE("LUA ERROR: " + event + ": not enough memory (the script's cap is " +
                 std::to_string(LuaSandbox::limits().memory >> 20) + " MB)");
    }
    // Reached after success and failure alike, since a script can break its budget either way.
    // Callers must not touch lua after settle without testing it again.
    if (!LuaSandbox::spent(lua)) return;
    ZQ_TRACE("the script broke its time or memory budget on " + std::to_string(LuaSandbox::strikesToClose) +
             " entries in a row and is closed; the song goes on without it");
    close();
}

// Pops exactly one value, text or not, which keeps the stack level after each entry. Anything but
// a string or number gives no message.
std::optional<std::string> ModchartState::getLuaErrorMessage(lua_State* L) {
    std::optional<std::string> text;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
        std::size_t length = 0;
        // The characters belong to Lua and hold only while the value is on the stack, so they are
        // copied before the pop. The length keeps text with zero bytes whole.
        const char* chars = lua_tolstring(L, -1, &length);
        text = std::string(chars, length);
    }
    lua_pop(L, 1);
    return text;
}

void ModchartState::die() { close(); }

// liveGeneration is left alone: a null lua is enough to make open() false and to stop callLive.
void ModchartState::close() {
    LuaSandbox::close(lua);
    lua = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Values

void ModchartState::setVar(const std::string& name, const engine::Dynamic& value) {
    if (!open()) return;
    double number = 0;
    // The script sees numbers only: true becomes 1, "2.5x" becomes 2.5, and a value that is no
    // number, flag or text becomes 0. In Lua 0 counts as true, so a script has to compare such a
    // flag with a number.
    if (value.isNumber())
        number = value.asNumber();
    else if (value.isBool())
        number = value.asBool() ? 1 : 0;
    else if (value.isString()) {
        const char* text = value.asString().c_str();
        char* end = nullptr;
        const double read = std::strtod(text, &end);
        number = end == text ? 0 : read;
    }
    writeGlobal(name, nullptr, number);
}

// Does not test open(); its callers do. With function set, the global becomes the registered game
// function of that name, otherwise the number.
void ModchartState::writeGlobal(const std::string& name, const std::string* function, double number) {
    WriteData data{name.c_str(), function, number};
    const LuaSandbox::Outcome outcome = LuaSandbox::enter(lua, LuaSandbox::Entry::Global, writeBody, &data);
    const std::optional<std::string> message = getLuaErrorMessage(lua);
    settle("write " + name, outcome, message, true);
}

engine::Dynamic ModchartState::getVar(const std::string& name, const std::string& type) {
    if (!open()) return engine::Dynamic();
    // enter hands over a pointer to data, so readBody gets the address of this local and not the
    // text.
    const char* global = name.c_str();
    const LuaSandbox::Outcome outcome = LuaSandbox::enter(lua, LuaSandbox::Entry::Global, readBody, &global);
    engine::Dynamic read;
    std::optional<std::string> message;
    if (outcome.status == 0) {
        // Read and popped before settle, which may close the state. Both branches remove one
        // value, keeping the stack level.
        read = LuaValues::read(lua, -1);
        lua_pop(lua, 1);
    } else {
        message = getLuaErrorMessage(lua);
    }
    settle("read " + name, outcome, message, true);
    // A missing global stays null, whatever type was asked for.
    if (read.isNull()) return read;
    return convert(read, type);
}

// Only text is converted, and only when a type is given; numbers, flags and null come back as they
// are, as does text with a type not listed here.
engine::Dynamic ModchartState::convert(const engine::Dynamic& value, const std::optional<std::string>& type) {
    if (!value.isString() || !type) return value;
    const std::string& text = value.asString();
    if (*type == "float") {
        std::size_t start = 0;
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
        const char* from = text.c_str() + start;
        char* end = nullptr;
        const double read = std::strtod(from, &end);
        // Text without a number gives NaN, not 0, so "abc" can be told from "0".
        return engine::Dynamic(end == from ? std::numeric_limits<double>::quiet_NaN() : read);
    }
    if (*type == "int") {
        const std::optional<long long> read = leadingInteger(text);
        // "0x1F" gives 31, while text with no digit gives null because an integer has no NaN.
        if (!read) return engine::Dynamic();
        return engine::Dynamic(*read);
    }
    // Only the exact text "true" is true; "True" and "1" are false.
    if (*type == "bool") return engine::Dynamic(text == "true");
    return value;
}

// On true exactly one value was pushed, on false none. Callers count on this to keep their stack
// right. objectToLua calls back here for each member, so nested objects become nested tables.
bool ModchartState::toLua(lua_State* L, const engine::Dynamic& value) {
    if (value.isObject()) {
        objectToLua(L, value);
        return true;
    }
    if (LuaValues::push(L, value)) return true;
    engine::trace(sourceFile, 78,
                  "Unsupported value: " + engine::Json::stringify(value) + " which is a type of unknown");
    return false;
}

void ModchartState::objectToLua(lua_State* L, const engine::Dynamic& object) {
    const auto* members = object.objectData();
    const int count = members ? static_cast<int>(members->size()) : 0;
    if (members)
        for (std::size_t i = 0; i < members->size(); ++i) engine::trace(sourceFile, 91, "String");
    // The count only reserves space. An object without members still becomes an empty table, so
    // toLua can report one pushed value.
    lua_createtable(L, 0, count);
    if (!members) return;
    for (const auto& [name, member] : *members) {
        lua_pushlstring(L, name.data(), name.size());
        // settable takes a key and a value off the stack, so an unsupported member needs a nil in
        // its place. Setting nil stores nothing, and the script finds that key absent.
        if (!toLua(L, member)) lua_pushnil(L);
        lua_settable(L, -3);
    }
}

engine::Dynamic ModchartState::getType(lua_State* L, int index) {
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return engine::Dynamic();
    case LUA_TNUMBER:
        return engine::Dynamic(static_cast<double>(lua_tonumber(L, index)));
    case LUA_TSTRING:
        return engine::Dynamic(std::string(lua_tostring(L, index)));
    case LUA_TBOOLEAN:
        return engine::Dynamic(lua_toboolean(L, index) != 0);
    default:
        // Tables, functions and other kinds end here as a C++ exception, which getReturnValues
        // catches.
        throw std::runtime_error("you don goofed up. lua type error (" + std::to_string(lua_type(L, index)) + ")");
    }
}

engine::Dynamic ModchartState::getReturnValues(lua_State* L) {
    engine::Dynamic result;
    // Works from the top of the stack down until it is empty, overwriting result each time, so the
    // lowest value wins: with 1, 2, 3 on the stack the result is 1.
    while (lua_gettop(L) > 0) {
        try {
            const engine::Dynamic value = getType(L, -1);
            result = convert(value, value.isNull() ? std::nullopt : std::optional<std::string>(value.asString("")));
        } catch (const std::exception& e) {
            ZQ_TRACE(e.what());
            // The failed value becomes null and is still popped below, without which the loop
            // would never end.
            result = engine::Dynamic();
        }
        lua_pop(L, 1);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Sprites and actors

std::optional<std::string> ModchartState::songFile(const std::string& name, const std::string& extension) {
    const std::string song = songKey();
    // Gives no path when the name is empty or refused, or when no song is set. Name "logo" with
    // extension "png" in the song "Tutorial" gives "assets/data/tutorial/logo.png".
    if (name.empty() || !safeName(name) || !safeName(song) || song.empty()) return std::nullopt;
    return "assets/data/" + song + "/" + name + "." + extension;
}

namespace {

// Called before anything is changed, so a script that runs without a song screen gets an error and
// leaves no half-made sprite.
PlayState& screenOrFail() {
    if (!PlayState::instance) throw std::runtime_error("no song screen is running");
    return *PlayState::instance;
}

// The readable image of a script sprite, or a script error.
std::shared_ptr<engine::Graphic> scriptImage(const std::string& function, const std::string& name) {
    // function is only used to begin the error texts with the name the script called.
    const std::optional<std::string> id = ModchartState::songFile(name, "png");
    if (!id) throw std::runtime_error(function + ": the image name \"" + name + "\" is refused");
    const std::string path = engine::Assets::resolvePath(*id);
    std::string why;
    // A file that was not found skips the reader and leaves why empty, so the message then has no
    // reason in brackets.
    auto image = path.empty() ? nullptr : engine::BitmapDraw::readPng(path, ModchartState::largestImageSide, why);
    if (!image)
        throw std::runtime_error(function + ": cannot read image " + name + (why.empty() ? "" : " (" + why + ")"));
    return image;
}

} // namespace

// Everything that can be refused, screen and image, is settled before the sprite is stored or
// added.
std::string ModchartState::makeLuaSprite(const std::string& name, const std::string& id, bool drawBehind) {
    PlayState& screen = screenOrFail();
    const auto image = scriptImage("makeSprite", name);
    const double w = image->width(), h = image->height();
    // The 1.0 keeps small images at their size; larger ones shrink by one factor, so the
    // proportions hold. On a 1280x720 screen a 2560x1080 image gets min(0.5, 0.667, 1) = 0.5 and
    // becomes 1280x540.
    const double scale = std::min({engine::G::width / w, engine::G::height / h, 1.0});
    // A very thin image could be cut to 0: 4000x1 at a scale of 0.32 has a height of 0.32, which
    // max raises to 1.
    const int width = std::max(1, static_cast<int>(std::trunc(w * scale)));
    const int height = std::max(1, static_cast<int>(std::trunc(h * scale)));

    auto sprite = std::make_shared<engine::Sprite>(0, 0);
    sprite->loadGraphic(engine::BitmapDraw::drawScaled(*image, scale, width, height));
    // An id used before now points to the new sprite.
    luaSprites[id] = sprite;
    // Taken off and added again in this order around the new sprite, the singers come after it on
    // the screen and keep gf, boyfriend, dad among themselves.
    const std::array<std::shared_ptr<engine::Basic>, 3> singers{PlayState::gf, PlayState::boyfriend, PlayState::dad};
    if (drawBehind)
        for (const auto& singer : singers)
            if (singer) screen.removeObject(singer);
    screen.addObject(sprite);
    if (drawBehind)
        for (const auto& singer : singers)
            if (singer) screen.addObject(singer);
    return id;
}

// Needs a png and an xml of the same name in the song's folder. All checks come before the sprite
// is stored, so a bad atlas leaves neither luaSprites nor the screen changed.
std::string ModchartState::makeAnimatedLuaSprite(const std::string& name, const std::vector<std::string>& names,
                                                 const std::vector<std::string>& prefixes, const std::string& startAnim,
                                                 const std::string& id) {
    PlayState& screen = screenOrFail();
    const auto image = scriptImage("makeAnimatedSprite", name);
    const std::optional<std::string> atlasId = songFile(name, "xml");
    const std::string atlasPath = atlasId ? engine::Assets::resolvePath(*atlasId) : std::string();
    const std::string atlas = atlasPath.empty() ? std::string() : engine::Assets::getText(*atlasId);
    if (atlas.empty()) throw std::runtime_error("makeAnimatedSprite: cannot read atlas " + name);
    auto frames = engine::FrameCollection::fromSparrow(image, atlas, *atlasId);
    // An atlas that parses but holds no frame is refused as well, since there would be nothing to
    // show.
    if (!frames || frames->frames().empty()) throw std::runtime_error("makeAnimatedSprite: cannot read atlas " + name);

    auto sprite = std::make_shared<engine::Sprite>(0, 0);
    sprite->setFrames(frames);
    engine::trace(sourceFile, 264, std::to_string(frames->frames().size()));
    // Names and prefixes are paired by index; a name beyond the last prefix gets an empty one, and
    // surplus prefixes are ignored.
    for (std::size_t i = 0; i < names.size(); ++i)
        sprite->animation.addByPrefix(names[i], i < prefixes.size() ? prefixes[i] : std::string(), 24, false);
    luaSprites[id] = sprite;
    screen.addObject(sprite);
    // Comes after the loop because startAnim must already be registered to be played.
    sprite->animation.play(startAnim);
    return id;
}

// The order decides when names clash: the three singers, then script sprites, then a receptor
// index, then a screen member. A script sprite with the id "3" therefore hides receptor 3. The
// result can be null, which callers must test.
std::shared_ptr<engine::Basic> ModchartState::getActorByName(const std::string& id) {
    if (id == "boyfriend") return PlayState::boyfriend;
    if (id == "dad") return PlayState::dad;
    if (id == "girlfriend") return PlayState::gf;
    if (auto found = luaSprites.find(id); found != luaSprites.end()) return found->second;
    // Any id that starts with a number ends in this block: "2abc" means receptor 2, and "-1" or an
    // index past the row gives null without trying the screen's members.
    if (const std::optional<long long> index = leadingInteger(id)) {
        if (!PlayState::strumLineNotes || *index < 0 ||
            *index >= static_cast<long long>(PlayState::strumLineNotes->members.size()))
            return nullptr;
        return PlayState::strumLineNotes->members[static_cast<std::size_t>(*index)];
    }
    // A member of the screen itself: the statics ("gf", "strumLineNotes", ...) are not members.
    PlayState* screen = PlayState::instance;
    if (!screen || !engine::Reflection::hasField(*screen, id)) return nullptr;
    return engine::Reflection::get(*screen, id).asBasic();
}

engine::Dynamic ModchartState::getPropertyByName(const std::string& name) {
    PlayState* screen = PlayState::instance;
    // Without a screen or such a member the script gets an empty value and not an error, unlike
    // the functions that go through screenOrFail.
    if (!screen || !engine::Reflection::has(*screen, name)) return engine::Dynamic();
    return LuaValues::fromValue(engine::Reflection::get(*screen, name));
}

void ModchartState::changeDadCharacter(const std::string& character) {
    PlayState& screen = screenOrFail();
    // The place is read from the old character before it is replaced, so the new one stands where
    // a script may have moved it; 100, 100 is used when there was none.
    const double x = PlayState::dad ? PlayState::dad->x : 100, y = PlayState::dad ? PlayState::dad->y : 100;
    if (PlayState::dad) screen.removeObject(PlayState::dad);
    PlayState::dad = std::make_shared<Character>(x, y, character);
    screen.addObject(PlayState::dad);
    // The icon's animations are looked up by character name, so it changes along with the singer.
    if (screen.iconP2) screen.iconP2->animation.play(character);
}

void ModchartState::changeBoyfriendCharacter(const std::string& character) {
    PlayState& screen = screenOrFail();
    // Same order as for the opponent: the old place is read first, with 770, 450 when no player
    // character exists.
    const double x = PlayState::boyfriend ? PlayState::boyfriend->x : 770;
    const double y = PlayState::boyfriend ? PlayState::boyfriend->y : 450;
    if (PlayState::boyfriend) screen.removeObject(PlayState::boyfriend);
    PlayState::boyfriend = std::make_shared<Boyfriend>(x, y, character);
    screen.addObject(PlayState::boyfriend);
    if (screen.iconP1) screen.iconP1->animation.play(character);
}
