/*
 * Runs small Lua scripts inside a played song and checks what crosses between the game and the
 * script in both directions. A test writes modchart.lua first, then asks for a runner and steps
 * it, since the Lua state opens while the song starts. After that it reads script globals, or runs
 * further Lua in the same state, where an empty result means that no error was raised. The open
 * state and its bridge are reached through statics of ModchartState and PlayState, so one script
 * at a time is live and a test that opens several has to let go of the earlier one.
 */
#include "ModchartFixture.h"
#include "frame/Conductor.h"
#include "menus/MainMenuState.h"

#include <cmath>

namespace {

using engine::Dynamic;

// Rare events are logged as "name:a:b", with nil for an argument that was not passed, so a left
// key gives "key:left:nil". Frequent ones are counted and keep their last value instead. The
// position is logged as p > 0, which keeps exact times out of the comparison.
const char* const eventScript = R"(
seenBpm = bpm
log = {}
local function add(e, a, b) log[#log + 1] = e .. ":" .. tostring(a) .. ":" .. tostring(b) end
function start(song) add("start", song) end
function update(dt) updates = (updates or 0) + 1; lastDt = dt end
function stepHit(s) steps = (steps or 0) + 1; lastStep = s; lastCurStep = curStep end
function beatHit(b) beats = (beats or 0) + 1; lastBeat = b; lastCurBeat = curBeat end
function keyPressed(k) add("key", k) end
function playerOneSing(l, p) add("sing1", l, p > 0) end
function playerTwoSing(l, p) add("sing2", l, p > 0) end
function playerOneMiss(l, p) add("miss", l, p > 0) end
function playerOneTurn() add("turn1") end
function playerTwoTurn() add("turn2") end
)";

// Lua counts from 1 and the converted list from 0, so log[1] is the first text here.
std::vector<std::string> texts(const Dynamic& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).asString());
    return out;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST_F(ModchartFixture, ScriptReceivesEveryEventWithItsArguments) {
    writeScript(eventScript);
    auto runner = scriptedRunner();
    // Left hit at 1000, right (1500) left to pass, down at 2000, up held from 2500.
    runner->keys = {{1000, 0, true},  {1040, 0, false}, {2000, 1, true},
                    {2040, 1, false}, {2500, 2, true},  {2800, 2, false}};
    runner->runUntil(4200);
    // The reads below need an open state, so the test stops here if there is none.
    ASSERT_NE(ModchartState::lua, nullptr);
    const std::vector<std::string> log = texts(global("log"));
    ASSERT_FALSE(log.empty());
    // Start is sent before any other logged event, and with the song name as its only argument.
    EXPECT_EQ(log.front(), "start:Tutorial:nil");
    // Lanes 0, 1 and 2 are the left, down and up notes that were hit; lane 3 is the right note
    // without a key press, which comes back as a miss. The search ignores order and repeats.
    for (const char* expected : {"key:left:nil", "key:down:nil", "key:up:nil", "sing1:0:true", "sing1:1:true",
                                 "sing1:2:true", "miss:3:true", "sing2:1:true", "turn1:nil:nil", "turn2:nil:nil"})
        EXPECT_TRUE(contains(log, expected)) << expected;
    // About 4.2 s of song at 120 steps a second would give some 500 updates, so 100 is a loose
    // lower bound.
    EXPECT_GT(global("updates").asNumber(), 100);
    EXPECT_NEAR(global("lastDt").asNumber(), 1.0 / 120, 1e-9);
    EXPECT_GT(global("steps").asNumber(), 10);
    // The handler copies curStep while it runs, so the two agree only if the global is written
    // before the event is sent. Written afterwards, it would lag one step behind. The same goes
    // for beats.
    EXPECT_EQ(global("lastStep").asNumber(), global("lastCurStep").asNumber());
    EXPECT_EQ(global("lastBeat").asNumber(), global("lastCurBeat").asNumber());
    EXPECT_TRUE(global("seenBpm").isNull()) << "the top level runs before the globals exist";
    EXPECT_TRUE(tracedContaining("Lua version: Lua 5.1"));
    EXPECT_TRUE(tracedContaining("LuaJIT version: LuaJIT 2.1"));
    EXPECT_TRUE(tracedContaining("opening a lua state (because we are cool :))"));
}

TEST_F(ModchartFixture, StartUpGlobalsAndReceptorDefaults) {
    writeScript("function start() end");
    auto runner = scriptedRunner();
    // One step is enough to open the state, run the script and fill in the globals.
    runner->step();
    ASSERT_NE(ModchartState::lua, nullptr);
    struct Case {
        const char* name;
        double value;
    };
    // Flags arrive as the numbers 0 and 1, not as Lua booleans. The value named crochet is the
    // length of a step: at 120 bpm a beat lasts 500 ms, and a quarter of it is 125.
    const Case cases[] = {{"difficulty", 1},
                          {"bpm", 120},
                          {"crochet", 125},
                          {"curStep", 0},
                          {"safeZoneOffset", Conductor::safeZoneOffset},
                          {"showOnlyStrums", 0},
                          {"strumLine1Visible", 1},
                          {"strumLine2Visible", 1},
                          {"screenWidth", 1280},
                          {"screenHeight", 720},
                          {"windowWidth", 1280},
                          {"windowHeight", 720},
                          {"hudWidth", 1280},
                          {"mustHit", 0},
                          {"downscroll", 0},
                          {"scrollspeed", 1}};
    // The fallback of -99 is none of the expected values, so a global that was never set cannot
    // pass for one that is 0.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(global(c.name).asNumber(-99), c.value) << c.name;
    const auto& receptors = PlayState::strumLineNotes->members;
    ASSERT_EQ(receptors.size(), 8u);
    for (std::size_t i = 0; i < receptors.size(); ++i) {
        const std::string index = std::to_string(i);
        // The script gets whole numbers: a receptor at 92.7 would be published as 92. The
        // strumLineY global below is compared without rounding.
        EXPECT_DOUBLE_EQ(global("defaultStrum" + index + "X").asNumber(), std::floor(receptors[i]->x)) << i;
        EXPECT_DOUBLE_EQ(global("defaultStrum" + index + "Y").asNumber(), std::floor(receptors[i]->y)) << i;
        EXPECT_TRUE(tracedContaining("Adding strum" + index));
    }
    EXPECT_DOUBLE_EQ(global("strumLineY").asNumber(), PlayState::instance->strumLine->y);
}

TEST_F(ModchartFixture, VariablesCrossByTheConversionRules) {
    writeScript(R"(
        half = "0.5"; mixed = "12abc"; letters = "abc"; hex = "0x1F"; yes = "true"; flag = true
        list = {10, 20, 30}; record = {x = 1}; fn = function() end
        loop = {}; loop.self = loop; loop.n = 2
        huge = {}; for i = 1, 200000 do huge[i] = i end
        sparse = {}; for i = 1, 20 do sparse[i] = {[900000] = i} end
    )");
    auto runner = scriptedRunner();
    runner->step();
    ModchartState& bridge = *PlayState::luaModchart;
    struct Case {
        const char* name;
        const char* type;
        Dynamic expected;
    };
    // A text is converted by its leading number, so "12abc" is 12 and "0x1F" is 16 + 15 = 31,
    // while "abc" as an int gives null. As a bool, "0.5" is false and "true" is true. An unknown
    // type name hands the text back unchanged, and a variable that was never set is null.
    const Case cases[] = {
        {"half", "float", Dynamic(0.5)},   {"half", "bool", Dynamic(false)}, {"half", "int", Dynamic(0)},
        {"mixed", "int", Dynamic(12)},     {"letters", "int", Dynamic()},    {"hex", "int", Dynamic(31)},
        {"yes", "bool", Dynamic(true)},    {"flag", "bool", Dynamic(true)},  {"nothing", "float", Dynamic()},
        {"half", "other", Dynamic("0.5")},
    };
    for (const Case& c : cases) EXPECT_EQ(bridge.getVar(c.name, c.type), c.expected) << c.name << " as " << c.type;
    // NaN is unequal even to itself, so this case cannot stand in the table above. A text without
    // a number is null as an int but NaN as a float.
    EXPECT_TRUE(std::isnan(bridge.getVar("letters", "float").asNumber()));

    const Dynamic list = bridge.getVar("list", "");
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.size(), 3u);
    EXPECT_DOUBLE_EQ(list.at(2).asNumber(), 30);
    EXPECT_DOUBLE_EQ(bridge.getVar("record", "").get("x").asNumber(), 1);
    // Cleared so that the message found below comes from reading the function.
    traces.clear();
    EXPECT_TRUE(bridge.getVar("fn", "").isNull());
    EXPECT_TRUE(tracedContaining("return value not supported"));
    const Dynamic loop = bridge.getVar("loop", "");
    EXPECT_DOUBLE_EQ(loop.get("n").asNumber(), 2) << "a table holding itself reads safely";
    // The inner reference to the table being read becomes null, which ends the recursion; the
    // other fields still arrive.
    EXPECT_TRUE(loop.get("self").isNull());
    traces.clear();
    // 200000 entries are twice the limit. The read keeps the front of the table, so index 99 still
    // holds 100, and reports in the trace that it was cut.
    const Dynamic huge = bridge.getVar("huge", "");
    EXPECT_LT(huge.size(), 100001u) << "a read makes a bounded number of values";
    EXPECT_DOUBLE_EQ(huge.at(99).asNumber(), 100);
    EXPECT_TRUE(tracedContaining("holds more than 100000 values"));
    std::size_t made = 0;
    // Each of the 20 rows holds a single value at index 900000. Filled up with nulls they would
    // make 18 million entries, so the sizes are added up to show that the gaps are charged to the
    // same limit.
    const Dynamic sparse = bridge.getVar("sparse", "");
    for (std::size_t i = 0; i < sparse.size(); ++i) made += sparse.at(i).size();
    EXPECT_LT(made, 100001u) << "the gaps of sparse arrays count too";

    // In the other direction true becomes 1, a text becomes its leading number and null becomes 0.
    // The comparison runs in Lua, so it sees exactly what a script would see.
    bridge.setVar("downscroll", Dynamic(true));
    bridge.setVar("text", Dynamic("7.5 apples"));
    bridge.setVar("none", Dynamic());
    EXPECT_EQ(run("assert(downscroll == 1 and text == 7.5 and none == 0)"), "");
}

TEST_F(ModchartFixture, ScriptsGetOnlyTheConfinedLibraries) {
    writeScript("function start() end");
    auto runner = scriptedRunner();
    runner->step();
    // The dotted names also need their table to exist: if os itself were nil, indexing it would
    // raise an error and the result would not be empty. So os and string must stay while these
    // members are gone.
    for (const char* absent :
         {"io", "package", "require", "debug", "jit", "ffi", "dofile", "loadfile", "load", "module", "newproxy",
          "os.execute", "os.remove", "os.rename", "os.exit", "os.getenv", "string.dump"})
        EXPECT_EQ(run(std::string("assert(") + absent + " == nil, '" + absent + "')"), "") << absent;
    for (const char* present : {"os.time", "os.clock", "os.date", "os.difftime", "string.format", "table.insert",
                                "math.floor", "bit.band", "pcall", "loadstring"})
        EXPECT_EQ(run(std::string("assert(type(") + present + ") == 'function', '" + present + "')"), "") << present;
    // Escape followed by LJ is how LuaJIT bytecode begins. The loader reports a refusal by
    // returning nil and does not raise, so the assert can test it directly.
    EXPECT_EQ(run("assert(loadstring(string.char(27) .. 'LJ') == nil)"), "") << "compiled chunks are refused";
    traces.clear();
    // Printing ends up in the trace, with the arguments joined by tabs and nil written out, as in
    // standard Lua.
    EXPECT_EQ(run("print('hello', 1, nil)"), "");
    EXPECT_TRUE(tracedContaining("hello\t1\tnil"));
}

TEST_F(ModchartFixture, EveryFunctionIsRegistered) {
    writeScript("function start() end");
    auto runner = scriptedRunner();
    runner->step();
    const std::vector<std::string> names{"makeSprite",
                                         "changeDadCharacter",
                                         "changeBoyfriendCharacter",
                                         "getProperty",
                                         "destroySprite",
                                         "setHudAngle",
                                         "setHealth",
                                         "setHudPosition",
                                         "getHudX",
                                         "getHudY",
                                         "setCamPosition",
                                         "getCameraX",
                                         "getCameraY",
                                         "setCamZoom",
                                         "setHudZoom",
                                         "setStrumlineY",
                                         "getRenderedNotes",
                                         "getRenderedNoteX",
                                         "getRenderedNoteY",
                                         "getRenderedNoteType",
                                         "isSustain",
                                         "isParentSustain",
                                         "getRenderedNoteParentX",
                                         "getRenderedNoteParentY",
                                         "getRenderedNoteHit",
                                         "getRenderedNoteCalcX",
                                         "anyNotes",
                                         "getRenderedNoteStrumtime",
                                         "getRenderedNoteScaleX",
                                         "setRenderedNotePos",
                                         "setRenderedNoteAlpha",
                                         "setRenderedNoteScale",
                                         "getRenderedNoteWidth",
                                         "setRenderedNoteAngle",
                                         "setActorX",
                                         "playActorAnimation",
                                         "setActorAlpha",
                                         "setActorY",
                                         "setActorAngle",
                                         "setActorScale",
                                         "setActorScaleXY",
                                         "setActorFlipX",
                                         "setActorFlipY",
                                         "getActorWidth",
                                         "getActorHeight",
                                         "getActorAlpha",
                                         "getActorAngle",
                                         "getActorX",
                                         "getActorY",
                                         "setWindowPos",
                                         "getWindowX",
                                         "getWindowY",
                                         "resizeWindow",
                                         "getScreenWidth",
                                         "getScreenHeight",
                                         "getWindowWidth",
                                         "getWindowHeight"};
    // The tween names are built from ten shapes and three endings, which gives 30. With the 57
    // names above and the two fades the total is 89, so a name added to the list needs the total
    // below raised as well.
    std::vector<std::string> all = names;
    for (const char* suffix : {"", "Out", "In"})
        for (const char* shape : {"CameraPos", "CameraAngle", "CameraZoom", "HudPos", "HudAngle", "HudZoom", "Pos",
                                  "PosXAngle", "PosYAngle", "Angle"})
            all.push_back(std::string("tween") + shape + suffix);
    all.emplace_back("tweenFadeIn");
    all.emplace_back("tweenFadeOut");
    EXPECT_EQ(all.size(), 89u);
    // Passing a missing name to type gives "nil", so the assert fails and the message tells which
    // function is absent.
    for (const std::string& name : all) EXPECT_EQ(run("assert(type(" + name + ") == 'function')"), "") << name;
}

TEST_F(ModchartFixture, ErrorsInsideScriptFunctionsAreCaughtAsLuaErrors) {
    writeScript("function start() end");
    auto runner = scriptedRunner();
    runner->step();
    struct Case {
        const char* call;
        const char* message;
    };
    // The first case passes six arguments, one over the limit. Numbers used as actor or note names
    // are indices into the rendered notes, and both 12 and -1 have to be refused as out of range.
    // The path that climbs out of the folder is turned down with a different message from an image
    // that is merely missing.
    const Case cases[] = {
        {"setActorX(1, 2, 3, 4, 5, 6)", "> 5 arguments is not supported"},
        {"setActorFlipX(1, 'camHUD')", "Invalid field:flipX"},
        {"playActorAnimation('strumLine', 'idle')", "Null Function Pointer"},
        {"setActorScale(2, 'camHUD')", "Null Function Pointer"},
        {"setActorX(1, 'nobody')", "no actor named nobody"},
        {"getActorX(12)", "no actor named 12"},
        {"getRenderedNoteX(40)", "no rendered note 40"},
        {"setRenderedNotePos(1, 2, 12)",
         "error! you cannot set a rendered notes position when it doesnt exist! ID: 12"},
        {"setRenderedNotePos(1, 2, -1)",
         "error! you cannot set a rendered notes position when it doesnt exist! ID: -1"},
        {"makeSprite('../../escape', 'x', false)", "is refused"},
        {"makeSprite('missing', 'x', false)", "makeSprite: cannot read image missing"},
    };
    for (const Case& c : cases) {
        // The error is caught inside Lua by pcall, so the snippet itself succeeds and run returns
        // an empty text. The local e would be gone afterwards, so its text is stored in the global
        // "message" for the check below.
        const std::string code = std::string("local ok, e = pcall(function() return ") + c.call +
            " end); assert(not ok, 'no error'); message = tostring(e)";
        EXPECT_EQ(run(code), "") << c.call;
        EXPECT_NE(global("message").asString().find(c.message), std::string::npos)
            << c.call << " gave " << global("message").asString();
    }
    // A function without a result hands back the last argument, or nil without one.
    EXPECT_EQ(run("assert(getProperty('nope') == 'nope'); assert(select('#', setHudZoom()) == 1)"), "");

    // An error inside an event is traced and the song goes on.
    EXPECT_EQ(run("function update() error('boom') end"), "");
    traces.clear();
    runner->runUntil(100); // "update" is sent once the song has started
    EXPECT_TRUE(tracedContaining("LUA ERROR: update:"));
    EXPECT_TRUE(tracedContaining("boom"));
    // A step that still returns true shows that the song was not ended by the error.
    EXPECT_TRUE(runner->step());
}

TEST_F(ModchartFixture, LoadFailureAlertsAndLeavesForTheMainMenu) {
    // Three ways to fail: a text that does not parse, one that parses but raises while its top
    // level runs, and no file at all. The last entry has no text and stands for removing the file
    // left by the one before it.
    for (const char* script : {"this is not lua", "error('top level')", ""}) {
        SCOPED_TRACE(script);
        if (*script)
            writeScript(script);
        else
            std::filesystem::remove(folder() / "modchart.lua");
        // Forgets the alert of the previous script, which would otherwise satisfy the checks
        // below.
        ModchartWindow::reset();
        auto runner = scriptedRunner();
        runner->run(5);
        EXPECT_EQ(ModchartState::lua, nullptr);
        EXPECT_EQ(ModchartWindow::lastAlertTitle(), "Tolvan Engine Modcharts");
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. The rest of the message is left open.
        EXPECT_EQ(ModchartWindow::lastAlertMessage().rfind("LUA COMPILE ERROR:\n", 0), 0u);
        EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner->leftTo()));
        // The bridge is a static and would be carried over to the next script, so it is dropped
        // here.
        PlayState::luaModchart.reset();
    }
}

TEST_F(ModchartFixture, WithoutTheFlagNoStateOpensAndAScriptEndsWithItsSong) {
    writeScript("function start() started = 1 end");
    // The script file exists, so it is the flag passed here that keeps the state closed.
    auto runner = scriptedRunner(false);
    runner->run(10);
    EXPECT_EQ(ModchartState::lua, nullptr);
    EXPECT_EQ(PlayState::luaModchart, nullptr);

    auto scripted = scriptedRunner();
    // The number is a cap on the steps that should lie far beyond the song; the check of songEnded
    // makes sure that the run stopped because the song was over.
    scripted->run(1000000);
    EXPECT_TRUE(scripted->summary().songEnded);
    EXPECT_EQ(ModchartState::lua, nullptr) << "the song end closes the script";
    EXPECT_EQ(PlayState::luaModchart, nullptr);
}

TEST_F(ModchartFixture, ANewBridgeClosesTheOldOneWhichHearsNothingMore) {
    writeScript("function start() end function beatHit() beats = (beats or 0) + 1 end");
    auto runner = scriptedRunner();
    runner->step();
    // This copy keeps the first bridge alive after the static moves on to the new one, so it can
    // still be questioned below.
    auto first = PlayState::luaModchart;
    lua_State* before = ModchartState::lua;
    // Creating a bridge closes the state of the current one, so the first reports closed from here
    // on while the shared pointer leads to the new state.
    auto second = ModchartState::createModchartState();
    EXPECT_FALSE(first->open());
    EXPECT_TRUE(second->open());
    EXPECT_NE(ModchartState::lua, nullptr);
    (void)before;
    // A closed bridge must not write through the shared pointer, or the value would turn up in the
    // state of the second one.
    first->setVar("stale", Dynamic(1));
    EXPECT_TRUE(second->getVar("stale", "").isNull());
    // No song end closes this state, so the test does it itself and leaves none open for the next
    // test.
    second->die();
}
