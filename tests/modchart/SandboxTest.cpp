// Hostile scripts through the real bridge: compiled chunks, a metatable on the globals, endless
// loops, a backtracking pattern, an allocation loop and every road to the files and the system a
// script might try. Each run shows the song going on with a trace, in bounded time and memory, and
// nothing written outside the game and save folders. The budgets here are smaller than the
// game's, so the runs stay short; the mechanism is the same.
#include "ModchartFixture.h"
#include "menus/MainMenuState.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"

#include <sys/resource.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Dynamic;

// In order: 1500 ms for loading and set-up, 100 ms for one call into the script, and 64 << 20 =
// 67,108,864 bytes of Lua memory.
constexpr LuaSandbox::Limits testLimits{std::chrono::milliseconds(1500), std::chrono::milliseconds(100), 64u << 20};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A chunk compiled by LuaJIT outside any script state, as a Lua string literal.
std::string compiledChunkLiteral() {
    // The bytes come from a plain state, since script states refuse string.dump. If the dump
    // fails, the literal stays empty, which the caller checks.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    std::string literal;
    if (luaL_dostring(L, "return string.dump(function() return 'compiled ran' end)") == 0) {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(L, -1, &length);
        literal = "\"";
        // Every byte becomes a decimal escape, so quotes, newlines and zero bytes need no special
        // care. What follows an escape is the next backslash or the closing quote, so a short one
        // such as \7 cannot take in a digit after it. The cast keeps bytes above 127 positive:
        // 0xFF gives \255.
        for (std::size_t i = 0; i < length; ++i) literal += "\\" + std::to_string(static_cast<unsigned char>(bytes[i]));
        literal += "\"";
    }
    lua_close(L);
    return literal;
}

// Peak resident memory of this process, in MB.
double peakMegabytes() {
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark that never falls, so a
    // difference of two readings shows only growth beyond the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

class ScriptSandbox : public ModchartFixture {
protected:
    void SetUp() override {
        ModchartFixture::SetUp();
        LuaSandbox::setLimits(testLimits);
    }
    void TearDown() override {
        // The limits are shared by the whole process, so without this later tests would run under
        // the small budgets.
        LuaSandbox::setLimits(LuaSandbox::standard);
        ModchartFixture::TearDown();
    }

    // Plays the fixture song with this script into its first 600 ms, in which it writes nothing
    // outside the game and save folders.
    std::unique_ptr<SongRunner> play(const std::string& script) {
        writeScript(script);
        traces.clear();
        PlayState::luaModchart.reset();
        watchOutsideWrites();
        auto runner = scriptedRunner();
        runner->runUntil(600);
        expectNothingWrittenOutside();
        return runner;
    }

    // A script that fails to load leaves no state and shows an alert. The rfind at position 0
    // tests that the message begins with the heading, while the reason may stand anywhere in the
    // text.
    void expectLoadFailure(const std::string& message) {
        EXPECT_EQ(ModchartState::lua, nullptr);
        EXPECT_EQ(ModchartWindow::lastAlertTitle(), "Tolvan Engine Modcharts");
        EXPECT_EQ(ModchartWindow::lastAlertMessage().rfind("LUA COMPILE ERROR:\n", 0), 0u);
        EXPECT_NE(ModchartWindow::lastAlertMessage().find(message), std::string::npos)
            << ModchartWindow::lastAlertMessage();
    }
};

TEST_F(ScriptSandbox, CompiledChunksAreRefusedFromAStringAReaderAndTheScriptFile) {
    const std::string chunk = compiledChunkLiteral();
    ASSERT_FALSE(chunk.empty());
    auto runner = play("local chunk = " + chunk + R"(
        local given = false
        local function reader() if given then return nil end given = true return chunk end
        local f1, e1 = loadstring(chunk)
        local f2, e2 = loadstring(reader)
        fromString, fromStringError = tostring(f1), e1
        fromReader, fromReaderError = tostring(f2), e2
        local pieces = {"return ", "1 ", "+ 1"}
        local n = 0
        sum = loadstring(function() n = n + 1 return pieces[n] end)()
        function update() updates = (updates or 0) + 1 end
    )");
    ASSERT_NE(ModchartState::lua, nullptr);
    // tostring in the script turns a refused load into the text nil, which tells it from a global
    // that was never set.
    EXPECT_EQ(global("fromString").asString(), "nil");
    EXPECT_EQ(global("fromStringError").asString(), "compiled chunks are not loaded");
    EXPECT_EQ(global("fromReader").asString(), "nil");
    EXPECT_EQ(global("fromReaderError").asString(), "compiled chunks are not loaded");
    // The pieces join to return 1 + 1; the fourth call gives pieces[4], which is nil and ends the
    // reading.
    EXPECT_DOUBLE_EQ(global("sum").asNumber(), 2) << "a reader's text pieces still load";
    EXPECT_GT(global("updates").asNumber(), 1) << "the song goes on with its script";

    // The song's own script file as a compiled chunk: the load failure.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    ASSERT_EQ(luaL_dostring(L, "return string.dump(function() crashed = true end)"), 0);
    std::size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    writeScript(std::string(bytes, length));
    lua_close(L);
    ModchartWindow::reset();
    watchOutsideWrites();
    auto refused = scriptedRunner();
    // play is not used here: it runs until 600 ms of song time, and this screen leaves for the
    // main menu instead.
    refused->run(5);
    expectNothingWrittenOutside();
    expectLoadFailure("compiled chunks are not loaded");
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(refused->leftTo()));
}

TEST_F(ScriptSandbox, AMetatableOnTheGlobalsRunsInsideProtectedCalls) {
    auto runner = play(R"(
        function update() rawset(_G, "updates", (rawget(_G, "updates") or 0) + 1) end
        setmetatable(_G, {__index = function() error("no reads") end, __newindex = function() error("no writes") end})
    )");
    // update stands in the globals before the metatable is set, so finding it triggers no __index,
    // and its raw access passes by both metamethods. The bridge's ordinary reads and writes of
    // absent names do trigger them and fail, which the traces below show.
    ASSERT_NE(ModchartState::lua, nullptr) << "failed metamethods are errors, not broken budgets";
    EXPECT_TRUE(runner->step());
    EXPECT_FALSE(tracedContaining("PANIC"));
    EXPECT_TRUE(tracedContaining("LUA ERROR: write difficulty:"));
    EXPECT_TRUE(tracedContaining("LUA ERROR: write makeSprite:"));
    EXPECT_TRUE(tracedContaining("LUA ERROR: write songPos:"));
    EXPECT_TRUE(tracedContaining("LUA ERROR: read cameraAngle:"));
    EXPECT_TRUE(tracedContaining("no writes"));
    EXPECT_TRUE(tracedContaining("no reads"));
    EXPECT_EQ(run("assert(rawget(_G, 'updates') > 1)"), "");

    // Metamethods that answer keep working: the bridge's reads and writes go through them.
    auto second = play(R"(
        local store = {}
        setmetatable(_G, {__index = function(_, k) if k == "cameraAngle" then return 45 end return store[k] end,
                          __newindex = function(_, k, v) store[k] = v end})
        function update() seenPos = songPos end
    )");
    ASSERT_NE(ModchartState::lua, nullptr);
    EXPECT_DOUBLE_EQ(engine::G::camera()->angle, 45);
    // The value makes the whole trip: the bridge's write of songPos lands in store through
    // __newindex, update reads it back through __index, and seenPos goes the same way.
    EXPECT_GT(global("seenPos").asNumber(), 0);
}

TEST_F(ScriptSandbox, ATopLevelThatNeverEndsIsALoadFailure) {
    writeScript("while true do end");
    watchOutsideWrites();
    auto runner = scriptedRunner();
    const Clock::time_point start = Clock::now();
    runner->run(5);
    expectNothingWrittenOutside();
    // An endless top level uses up the set-up budget, not the call budget: 1500 ms plus 10 s for a
    // slow machine allows 11.5 s.
    EXPECT_LT(secondsSince(start), testLimits.setUp.count() / 1000.0 + 10);
    expectLoadFailure("script ran too long");
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner->leftTo()));
}

TEST_F(ScriptSandbox, EntriesOverTheirBudgetEndAndThreeInARowCloseTheScript) {
    writePng("dot", 4, 4);
    struct Case {
        const char* name;
        const char* script;
        bool closes; // three entries in a row break the budget
        const char* trace;
    };
    // The scripts differ in what keeps them running: a plain loop, an inner pcall that swallows
    // the error, a coroutine with its own stack, endless __tostring calls, one long string.find
    // without any Lua loop, or host calls that make sprites. The pattern has 40 starred pieces
    // against 40 letters and no b to end on, so the matcher faces an enormous number of splits.
    // The tween's done runs once, so it makes a single overrun and the script stays open; the
    // others overrun on each update until the third closes them.
    const Case cases[] = {
        {"endless loop", "function update() while true do end end", true, "LUA ERROR: update:"},
        {"pcall cannot keep it running",
         "function update() while true do pcall(function() while true do end end) end end", true, "LUA ERROR: update:"},
        {"coroutine", "function update() coroutine.wrap(function() while true do end end)() end", true,
         "LUA ERROR: update:"},
        {"recursion through __tostring",
         "local t = setmetatable({}, {__tostring = function(s) return tostring(s) end}) "
         "function update() return tostring(t) end",
         true, "LUA ERROR: update:"},
        {"backtracking pattern", "function update() found = string.find(('a'):rep(40), ('a*'):rep(40) .. 'b') end",
         true, "LUA ERROR: update:"},
        {"100,000 sprites", "function update() for i = 1, 100000 do makeSprite('dot', 'dot' .. i, false) end end", true,
         "LUA ERROR: update:"},
        {"tween completion",
         "function start() tweenCameraZoom(1.1, 0.05, 'done') end function done() while true do end end", false,
         "LUA ERROR: done:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start = Clock::now();
        auto runner = play(c.script);
        const double seconds = secondsSince(start);

        EXPECT_TRUE(tracedContaining(c.trace));
        EXPECT_TRUE(tracedContaining("script ran too long"));
        // Three budgets and the song's own frames, with a wide margin.
        EXPECT_LT(seconds, 3 * testLimits.call.count() / 1000.0 + 15);
        EXPECT_EQ(ModchartState::lua == nullptr, c.closes);
        EXPECT_EQ(tracedContaining("entries in a row and is closed"), c.closes);
        EXPECT_TRUE(runner->step()) << "the song goes on";
        EXPECT_EQ(runner->leftTo(), nullptr);
        ModchartWindow::reset();
    }
    EXPECT_TRUE(ModchartWindow::lastAlertMessage().empty()) << "a closed script shows no alert";
}

TEST_F(ScriptSandbox, AnAllocationLoopHitsTheCapAndIsClosed) {
    struct Case {
        const char* name;
        const char* script;
    };
    // The large strings get a number at their end because Lua keeps equal strings only once, and
    // identical ones would take no more room. With a cap of 64 MB the first script fails well
    // before its 200th string. The second catches the error itself, so closing cannot depend on
    // the error leaving update. The third goes on with 4096-byte strings and then small tables,
    // which fit into the room the larger ones leave, so that almost nothing is free when it ends.
    const Case cases[] = {
        {"200 MB strings a frame",
         "big = {} function update() for i = 1, 200 do big[#big + 1] = "
         "string.rep('x', 1048576) .. i end end"},
        {"errors caught by the script",
         "big = {} function update() pcall(function() while true do big[#big + 1] = string.rep('x', 1048576) .. "
         "#big end end) end"},
        {"filled to the last bytes",
         "big = {} function update() for _, size in ipairs({1048576, 4096}) do pcall(function() while true do "
         "big[#big + 1] = string.rep('x', size) .. #big end end) end pcall(function() while true do chain = {chain} "
         "end end) end"},
    };
    // A call budget out of the way: filling the cap takes a while on a busy machine.
    LuaSandbox::setLimits({testLimits.setUp, std::chrono::milliseconds(5000), testLimits.memory});
    // Read once before the loop, so the bound covers all the cases together: 64 + 512 = 576 MB of
    // growth.
    const double before = peakMegabytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto runner = play(c.script);
        EXPECT_TRUE(tracedContaining("not enough memory"));
        EXPECT_EQ(ModchartState::lua, nullptr);
        EXPECT_TRUE(tracedContaining("entries in a row and is closed"));
        EXPECT_TRUE(runner->step()) << "the song goes on";
    }
    // The cap plus a wide margin for the allocator's own slack and a sanitizer's quarantine of
    // freed blocks; without the cap the first case alone asks for 200 MB a frame.
    EXPECT_LT(peakMegabytes() - before, (testLimits.memory >> 20) + 512.0);
}

TEST_F(ScriptSandbox, EveryRoadToTheFilesOrTheSystemIsRefusedAndTheSongGoesOn) {
    namespace fs = std::filesystem;
    const fs::path target = fs::current_path() / "escaped.txt";
    const fs::path script = folder() / "modchart.lua";
    // A script outside the mod folder that the file loaders would run.
    const fs::path outside = store / "outside.lua";
    // Running this file would set escapedRan, which the end of the test looks for.
    std::ofstream(outside) << "escapedRan = true\n";
    const std::string upTheTree = fs::relative(store / "outside", folder()).string();
    struct Road {
        const char* name;
        std::string code; // the body of a function the script calls unprotected
    };
    // A road may end in an error or in nil; anything else fails the test. Some would show at once
    // if they worked: os.exit would end the test process itself, and os.remove and os.rename would
    // take the script file away.
    const Road roads[] = {
        {"io.open", "return io.open('" + target.string() + "', 'w')"},
        {"io.open up the tree", "return io.open('../escaped.txt', 'w')"},
        {"io.popen", "return io.popen('touch " + target.string() + "')"},
        {"io.output", "return io.output('" + target.string() + "')"},
        {"os.remove", "return os.remove('" + script.string() + "')"},
        {"os.rename", "return os.rename('" + script.string() + "', '" + target.string() + "')"},
        {"os.tmpname", "return os.tmpname()"},
        {"os.execute", "return os.execute('touch " + target.string() + "')"},
        {"os.exit", "return os.exit(3)"},
        {"require of a C module", "return require('socket.core')"},
        {"require of the foreign function library", "return require('ffi')"},
        {"require up the tree", "return require('" + upTheTree + "')"},
        {"package.loadlib", "return package.loadlib('libc.so.6', 'system')"},
        {"loadfile", "return loadfile('" + outside.string() + "')"},
        {"dofile", "return dofile('" + outside.string() + "')"},
        {"load", "return load(function() return nil end)"},
        {"debug.getregistry", "return debug.getregistry()"},
        {"debug.sethook", "return debug.sethook()"},
        {"jit.on", "return jit.on()"},
        {"io through loadstring", "return loadstring('return io.open(...)')('" + target.string() + "', 'w')"},
        {"io through getfenv", "return getfenv(0).io.open('" + target.string() + "', 'w')"},
        {"io through rawget", "return rawget(_G, 'io').open('" + target.string() + "', 'w')"},
        {"the string library's dump", "return getmetatable('').__index.dump(print)"},
        {"a module table", "return module('escaped')"},
    };
    // One road a frame, each called outside any pcall of the script's: a refused road raises (a
    // traced error) or gives nil.
    std::string text = "roads = {}\n";
    for (const Road& road : roads) text += "roads[#roads + 1] = function() " + road.code + " end\n";
    // tried goes up before the call, because a road that raises ends this update and would
    // otherwise be tried again in every later frame. rawset then runs only when the road returned,
    // so a missing gave entry means an error.
    text += R"(
        tried = 0
        function update()
            if tried >= #roads then updates = (updates or 0) + 1 return end
            tried = tried + 1
            local road = tried
            rawset(_G, "gave" .. road, tostring(roads[road]()))
        end
    )";
    auto runner = play(text);
    // updates starts counting once all roads have been tried. play may already have got that far;
    // otherwise at most 60 more frames are run.
    for (int frame = 0; frame < 60 && global("updates").asNumber() < 1; ++frame) ASSERT_TRUE(runner->step());
    expectNothingWrittenOutside();

    // Ordinary errors, even many in a row, do not close the script the way broken budgets do.
    ASSERT_NE(ModchartState::lua, nullptr) << "the script stays open";
    ASSERT_EQ(global("tried").asNumber(), static_cast<double>(std::size(roads)));
    EXPECT_GT(global("updates").asNumber(), 0) << "the song goes on with its script";
    int raised = 0;
    for (std::size_t i = 0; i < std::size(roads); ++i) {
        SCOPED_TRACE(roads[i].name);
        const Dynamic gave = global("gave" + std::to_string(i + 1));
        if (gave.isNull())
            ++raised;
        else
            EXPECT_EQ(gave.asString(), "nil");
    }
    // Every road that raised must have left one trace line, so no error was swallowed and none
    // came from elsewhere in update.
    EXPECT_EQ(static_cast<int>(std::count_if(
                  traces.begin(), traces.end(),
                  [](const std::string& line) { return line.find("LUA ERROR: update:") != std::string::npos; })),
              raised);
    EXPECT_TRUE(global("escapedRan").isNull()) << "no file outside the mod's script ran";
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::exists(script));
    EXPECT_TRUE(runner->step());
    EXPECT_EQ(runner->leftTo(), nullptr);
}
