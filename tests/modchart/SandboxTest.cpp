// Hostile scripts through the real bridge: compiled chunks and a metatable on the globals. Each
// run shows the song going on with a trace, or the load failure.
#include "ModchartFixture.h"

#include "menus/MainMenuState.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"

namespace {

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

} // namespace

class ScriptSandbox : public ModchartFixture {
protected:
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
    writeScript("local chunk = " + chunk + R"(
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
    auto runner = scriptedRunner();
    runner->runUntil(200);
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
    LuaSandbox::close(ModchartState::lua);
    ModchartState::lua = nullptr;
    PlayState::luaModchart.reset();
    ModchartWindow::reset();
    auto refused = scriptedRunner();
    refused->run(5);
    expectLoadFailure("compiled chunks are not loaded");
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(refused->leftTo()));
}

TEST_F(ScriptSandbox, AMetatableOnTheGlobalsRunsInsideProtectedCalls) {
    writeScript(R"(
        function update() rawset(_G, "updates", (rawget(_G, "updates") or 0) + 1) end
        setmetatable(_G, {__index = function() error("no reads") end, __newindex = function() error("no writes") end})
    )");
    auto runner = scriptedRunner();
    runner->runUntil(300);
    ASSERT_NE(ModchartState::lua, nullptr) << "failed metamethods are errors, not broken budgets";
    EXPECT_TRUE(runner->step());
    EXPECT_FALSE(traced("PANIC"));
    EXPECT_TRUE(traced("LUA ERROR: write difficulty:"));
    EXPECT_TRUE(traced("LUA ERROR: write makeSprite:"));
    EXPECT_TRUE(traced("LUA ERROR: write songPos:"));
    EXPECT_TRUE(traced("LUA ERROR: read cameraAngle:"));
    EXPECT_TRUE(traced("no writes"));
    EXPECT_TRUE(traced("no reads"));
    EXPECT_EQ(run("assert(rawget(_G, 'updates') > 1)"), "");

    // Metamethods that answer keep working: the bridge's reads and writes go through them.
    writeScript(R"(
        local store = {}
        setmetatable(_G, {__index = function(_, k) if k == "cameraAngle" then return 45 end return store[k] end,
                          __newindex = function(_, k, v) store[k] = v end})
        function update() seenPos = songPos end
    )");
    PlayState::luaModchart.reset();
    auto second = scriptedRunner();
    second->runUntil(300);
    ASSERT_NE(ModchartState::lua, nullptr);
    EXPECT_DOUBLE_EQ(engine::G::camera()->angle, 45);
    EXPECT_GT(global("seenPos").asNumber(), 0);
}
