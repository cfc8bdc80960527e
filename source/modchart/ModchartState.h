#pragma once
// The bridge between the song screen and the song's Lua script (its "modchart"). Creating one
// opens a Lua state (LuaSandbox: confined libraries, time budgets, a memory cap), loads and runs
// the script "data/<lower-case song>/modchart.lua" (through the asset paths and the mod overlay), then
// publishes the start-up globals, registers the script functions and publishes the receptors'
// default positions. The song screen then sends the script its events (executeState) and
// exchanges variables with it (setVar, getVar) until it closes the bridge (die).
//
// All state is static, so one script runs at a time: `lua` is the open state (null before the
// first bridge, after die and after a load failure) and `luaSprites` maps the ids of sprites
// made by scripts to those sprites; it is never cleared, so an id made by an earlier song's
// script still resolves until a script reuses it. A new bridge closes the state still open.
//
// Every touch of the script is one entry of LuaSandbox, protected and under its budgets: the
// top-level run and the "start" event under the set-up budget; every other event, each tween
// completion, and each read and write of a global (a metatable on the globals runs script code
// there) under the call budget.
//
// A script that fails to load (missing file, a name that would leave the song's folder, a
// compiled chunk, a syntax error, an error in its top-level code, a top level over its budget)
// shows the alert "LUA COMPILE ERROR:\n" + message titled "Tolvan Engine Modcharts", leaves
// `lua` null and sends play to the main menu; while `lua` is null every call below does nothing.
// An error inside an event function, or in a metamethod reading or writing a global, is traced
// as "LUA ERROR: <event>: <message>" ("read <name>", "write <name>" for globals) and the song
// goes on. A script that breaks its budgets on three entries in a row is closed as die closes
// it: no alert, no screen change, the song goes on without it.
#include "modchart/LuaSandbox.h"

#include "engine/media/Dynamic.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct lua_State;

namespace engine {
class Basic;
class Sprite;
} // namespace engine

class ModchartState {
public:
    using Args = std::vector<engine::Dynamic>;

    static lua_State* lua;
    static std::map<std::string, std::shared_ptr<engine::Sprite>> luaSprites;

    static constexpr const char* alertTitle = "Tolvan Engine Modcharts";
    static constexpr int largestImageSide = 8192;

    // The bridge of the current song (PlayState::SONG); see the class comment.
    static std::shared_ptr<ModchartState> createModchartState();
    ModchartState();

    // True while this bridge's script is open (not closed, not failed, not replaced).
    bool open() const;
    // Calls `name` on the open script when the bridge numbered `generation` is still the one
    // open; how tween completions reach the script.
    static void callLive(unsigned generation, const std::string& name, const Args& args);

    // Calls the script's global function `name`; the returned text is its result (or error).
    std::string executeState(const std::string& name, const Args& args);
    // One protected call of the global `name` with the arguments and one result. Returns the
    // status code (0 = success); a failure of a defined function is traced. With a result type
    // the code goes through convert.
    engine::Dynamic callLua(const std::string& name, const Args& args, const std::optional<std::string>& type = {});
    // The text on top of the state's stack (null when neither a string nor a number), popped.
    static std::optional<std::string> getLuaErrorMessage(lua_State* L);
    // Closes the Lua state; luaSprites and the sprites stay.
    void die();

    // Publishes a global as a number (true 1, false 0, null 0, a text its leading number).
    void setVar(const std::string& name, const engine::Dynamic& value);
    // A global read back, converted by type name; null when the script has none.
    engine::Dynamic getVar(const std::string& name, const std::string& type);
    // A text by type name: "float" (NaN when no number), "int" (hexadecimal after 0x, null
    // when no digits), "bool" (true exactly for "true"); any other value or type comes back
    // unchanged.
    static engine::Dynamic convert(const engine::Dynamic& value, const std::optional<std::string>& type);
    // Pushes one value; false (with a trace) when it has no Lua form.
    static bool toLua(lua_State* L, const engine::Dynamic& value);
    static void objectToLua(lua_State* L, const engine::Dynamic& object);
    // The value at a stack position (nil, number, string, boolean); other kinds raise an error.
    static engine::Dynamic getType(lua_State* L, int index);
    // Empties the stack; the value that was at the bottom, read with getType.
    static engine::Dynamic getReturnValues(lua_State* L);

    // A still sprite from the song folder's image `name`.png, shrunk to fit the game's screen;
    // with drawBehind it goes under the three singers. Returns the id. Throws (a script error)
    // for a refused name or an unreadable image.
    static std::string makeLuaSprite(const std::string& name, const std::string& id, bool drawBehind);
    // An animated sprite from `name`.png and `name`.xml (a Sparrow atlas), 24 frames a second.
    static std::string makeAnimatedLuaSprite(const std::string& name, const std::vector<std::string>& names,
                                             const std::vector<std::string>& prefixes, const std::string& startAnim,
                                             const std::string& id);
    // The object an actor id names, or null: "boyfriend", "dad", "girlfriend", a script sprite,
    // a receptor index, else a song-screen member of that name.
    static std::shared_ptr<engine::Basic> getActorByName(const std::string& id);
    // A song-screen member by name, as a script value (objects give null).
    static engine::Dynamic getPropertyByName(const std::string& name);
    static void changeDadCharacter(const std::string& character);
    static void changeBoyfriendCharacter(const std::string& character);

    // The image path of a script sprite: "assets/data/<lower-case song>/<name>.<extension>";
    // nothing for a name with a separator, "..", ":" or a NUL.
    static std::optional<std::string> songFile(const std::string& name, const std::string& extension);

private:
    // One call of a script function as an entry into the script: the status code and the text
    // it left (its result or the error message).
    static std::pair<int, std::optional<std::string>> protectedCall(const std::string& name, const Args& args,
                                                                    LuaSandbox::Entry entry);
    // Stores a registered game function (when `function` names one) or the number as a global.
    static void writeGlobal(const std::string& name, const std::string* function, double number);
    // After an entry: traces a failure (when asked) or a broken budget as "LUA ERROR: <event>:
    // <message>", and closes a spent state.
    static void settle(const std::string& event, const LuaSandbox::Outcome& outcome,
                       const std::optional<std::string>& message, bool traceFailure);
    // Closes the open state, if any (`lua` null after).
    static void close();
    bool load();
    void publishGlobals();
    void registerFunctions();
    void publishReceptorDefaults();

    unsigned generation_;
};
