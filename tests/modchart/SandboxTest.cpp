// Hostile scripts through the real bridge: compiled chunks, a metatable on the globals, endless
// loops, a backtracking pattern and an allocation loop. Each run shows the song going on with a
// trace, in bounded time and memory, and nothing written outside the game and save folders. The
// budgets here are smaller than the game's, so the runs stay short; the mechanism is the same.
#include "ModchartFixture.h"

#include "menus/MainMenuState.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"

#include <chrono>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
using engine::Dynamic;

constexpr LuaSandbox::Limits testLimits{std::chrono::milliseconds(1500), std::chrono::milliseconds(100), 64u << 20};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A chunk compiled by LuaJIT outside any script state, as a Lua string literal.
std::string compiledChunkLiteral() {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    std::string literal;
    if (luaL_dostring(L, "return string.dump(function() return 'compiled ran' end)") == 0) {
        std::size_t length = 0;
        const char* bytes = lua_tolstring(L, -1, &length);
        literal = "\"";
        for (std::size_t i = 0; i < length; ++i) literal += "\\" + std::to_string(static_cast<unsigned char>(bytes[i]));
        literal += "\"";
    }
    lua_close(L);
    return literal;
}

// Peak resident memory of this process, in MB.
double peakMegabytes() {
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
    EXPECT_EQ(global("fromString").asString(), "nil");
    EXPECT_EQ(global("fromStringError").asString(), "compiled chunks are not loaded");
    EXPECT_EQ(global("fromReader").asString(), "nil");
    EXPECT_EQ(global("fromReaderError").asString(), "compiled chunks are not loaded");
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
    EXPECT_GT(global("seenPos").asNumber(), 0);
}

TEST_F(ScriptSandbox, ATopLevelThatNeverEndsIsALoadFailure) {
    writeScript("while true do end");
    watchOutsideWrites();
    auto runner = scriptedRunner();
    const Clock::time_point start = Clock::now();
    runner->run(5);
    expectNothingWrittenOutside();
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
