/*
 * Runs short pieces of Lua in the script state of a live song screen and compares the effects with
 * the screen's own C++ objects. The fixture class writes a script with an empty start function,
 * builds a runner and steps it once, so the state is open when a test body begins. The tests then
 * call run for effects and eval for answers, and step the runner where an effect needs frames to
 * pass. The script state and the sprite table are statics, which the base fixture clears after
 * each test.
 */
#include "ModchartFixture.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/TweenManager.h"

namespace {

using engine::Dynamic;

} // namespace

class ModchartFunctions : public ModchartFixture {
protected:
    std::unique_ptr<SongRunner> runner;

    // A skip in the base set-up returns only from that function, so it is checked again before
    // anything is built on top. The script is written before the runner exists, because the screen
    // reads it during its own set-up.
    void SetUp() override {
        ModchartFixture::SetUp();
        if (IsSkipped()) return;
        writeScript("function start() end");
        runner = scriptedRunner();
        runner->step();
        ASSERT_NE(ModchartState::lua, nullptr);
    }
    void TearDown() override {
        runner.reset();
        ModchartFixture::TearDown();
    }
    // Evaluates a Lua expression; its value as the bridge reads it.
    static Dynamic eval(const std::string& expression) {
        // The answer travels through the Lua global result, which the next call overwrites. A
        // failing expression would leave the previous answer there, so the error text is checked
        // at once and reported with the expression.
        const std::string error = run("result = " + expression);
        EXPECT_EQ(error, "") << expression;
        return global("result");
    }
};

TEST_F(ModchartFunctions, ActorFunctionsMoveTurnFadeAndFlipByName) {
    // Positions and angles are cut towards zero, not rounded down: 10.9 becomes 10, -3.7 becomes
    // -3 and 45.5 becomes 45.
    run("setActorX(10.9, 'dad'); setActorY(-3.7, 'boyfriend'); setActorAngle(45.5, 'dad')");
    EXPECT_DOUBLE_EQ(PlayState::dad->x, 10);
    EXPECT_DOUBLE_EQ(PlayState::boyfriend->y, -3);
    EXPECT_DOUBLE_EQ(eval("getActorAngle('dad')").asNumber(), 45);
    run("setActorAlpha(0.25, 'girlfriend')");
    EXPECT_DOUBLE_EQ(eval("getActorAlpha('girlfriend')").asNumber(), 0.25);
    run("setActorAlpha(1.5, 'girlfriend')");
    EXPECT_DOUBLE_EQ(eval("getActorAlpha('girlfriend')").asNumber(), 1) << "written through the clamp";
    run("setActorFlipX(1, 'dad')");
    EXPECT_TRUE(PlayState::dad->flipX);
    run("setActorFlipX(0.5, 'dad')");
    EXPECT_FALSE(PlayState::dad->flipX);
    // A number works as a name too and picks a member of strumLineNotes by index; '4' as a string
    // and 4 as a number reach the same receptor.
    EXPECT_DOUBLE_EQ(eval("getActorX('4')").asNumber(), PlayState::strumLineNotes->members[4]->x);
    run("setActorX(300, 4)");
    EXPECT_DOUBLE_EQ(eval("getActorX('4')").asNumber(), 300);
    EXPECT_DOUBLE_EQ(eval("getActorX('4abc')").asNumber(), 300) << "a leading integer names the receptor";
    EXPECT_DOUBLE_EQ(eval("getActorWidth('boyfriend')").asNumber(), PlayState::boyfriend->width);
    EXPECT_DOUBLE_EQ(eval("getActorY('strumLine')").asNumber(), PlayState::instance->strumLine->y);
    EXPECT_EQ(run("getActorX('gf')").find("no actor named gf") != std::string::npos, true)
        << "'gf' names neither the speaker nor a member of the screen";
    EXPECT_DOUBLE_EQ(eval("getActorY('healthBarBG')").asNumber(), PlayState::instance->healthBarBG->y);

    PlayState::boyfriend->animation.play("idle");
    run("playActorAnimation('boyfriend', 'singUP')");
    EXPECT_EQ(PlayState::boyfriend->animation.name(), "singUP");

    auto& receptor = *PlayState::strumLineNotes->members[0];
    const double frame = receptor.frameWidth;
    // The factor multiplies the hit box width, the product is cut to whole pixels, and the scale
    // is that size over the frame width. With a hit box of 105 and a frame of 150, factor 2 gives
    // 210 / 150 = 1.4, not 2.
    run("setActorScale(2, 0)");
    EXPECT_NEAR(receptor.scale.x, std::trunc(receptor.width * 2) / frame, 1e-9);
    const double scaled = receptor.scale.x;
    run("setActorScale(2, 0)");
    EXPECT_DOUBLE_EQ(receptor.scale.x, scaled) << "the factor applies to the hit box, which does not change";
    run("setActorScale(0, 0)");
    EXPECT_DOUBLE_EQ(receptor.scale.x, scaled) << "a size below 1 changes nothing";
}

TEST_F(ModchartFunctions, StageAndCameraFunctions) {
    PlayState& screen = *PlayState::instance;
    run("setHudPosition(10.9, -5.5)");
    EXPECT_DOUBLE_EQ(screen.camHUD->x, 10);
    EXPECT_DOUBLE_EQ(screen.camHUD->y, -5);
    EXPECT_DOUBLE_EQ(eval("getHudX()").asNumber(), 10);
    run("setCamPosition(3, 4); setCamZoom(0.5); setHudZoom(2); setHudAngle(7)");
    EXPECT_DOUBLE_EQ(eval("getCameraX()").asNumber(), 3);
    EXPECT_DOUBLE_EQ(screen.camGame->zoom, 0.5);
    EXPECT_DOUBLE_EQ(screen.camHUD->zoom, 2);
    EXPECT_DOUBLE_EQ(screen.camHUD->angle, 7);
    run("setHealth(1.5)");
    EXPECT_DOUBLE_EQ(eval("getProperty('health')").asNumber(), 1.5);
    EXPECT_EQ(eval("getProperty('camHUD')").asString(), "camHUD") << "objects are not handed to scripts";
    run("setStrumlineY(300)");
    EXPECT_DOUBLE_EQ(screen.strumLine->y, 300);
    EXPECT_FALSE(eval("destroySprite('nothing')").asBool());

    const double x = PlayState::dad->x, y = PlayState::dad->y;
    // Holding the old character keeps its memory in use, so the new one cannot get the same
    // address and the pointer comparison below means something.
    auto old = PlayState::dad;
    run("changeDadCharacter('spooky')");
    EXPECT_NE(PlayState::dad, old);
    EXPECT_EQ(PlayState::dad->curCharacter, "spooky");
    EXPECT_DOUBLE_EQ(PlayState::dad->x, x);
    EXPECT_DOUBLE_EQ(PlayState::dad->y, y);
    EXPECT_EQ(screen.iconP2->animation.name(), "spooky");
    EXPECT_EQ(std::find(screen.members.begin(), screen.members.end(), old), screen.members.end());
    run("changeBoyfriendCharacter('bf')");
    EXPECT_EQ(PlayState::boyfriend->curCharacter, "bf");
}

TEST_F(ModchartFunctions, ScriptSpritesFitTheScreenAndDrawWhereAsked) {
    writePng("big", 2560, 1440);
    writePng("small", 640, 360);
    writePng("tall", 1000, 2000);
    PlayState& screen = *PlayState::instance;
    struct Case {
        const char* image;
        double width, height;
    };
    // An image larger than 1280 by 720 shrinks by one factor for both sides, and a smaller one
    // keeps its size. The tall image needs min(1280 / 1000, 720 / 2000) = 0.36, which gives 360 by
    // 720. Each round uses the id logo again, so the table entry read here is the newest sprite.
    for (const Case& c : {Case{"big", 1280, 720}, Case{"small", 640, 360}, Case{"tall", 360, 720}}) {
        EXPECT_EQ(eval(std::string("makeSprite('") + c.image + "', 'logo', true)").asString(), "logo");
        auto sprite = ModchartState::luaSprites.at("logo");
        EXPECT_DOUBLE_EQ(sprite->width, c.width) << c.image;
        EXPECT_DOUBLE_EQ(sprite->height, c.height) << c.image;
    }
    // Drawn behind: the three singers come after it in the display list.
    auto logo = ModchartState::luaSprites.at("logo");
    // Gives the object's index in the display list, or the list's size when it is absent, which
    // the check after destroySprite relies on.
    const auto at = [&](const std::shared_ptr<engine::Basic>& object) {
        return std::find(screen.members.begin(), screen.members.end(), object) - screen.members.begin();
    };
    EXPECT_LT(at(logo), at(PlayState::gf));
    EXPECT_LT(at(PlayState::gf), at(PlayState::boyfriend));
    EXPECT_LT(at(PlayState::boyfriend), at(PlayState::dad));
    // The fixture fills its images with 200, 40, 40, which is C82828 in hexadecimal; the mask
    // drops the top byte, so only the colour is compared.
    EXPECT_EQ(logo->graphic()->getPixel(10, 10) & 0xFFFFFFu, 0xC82828u);

    run("makeSprite('small', '3', false)");
    EXPECT_EQ(ModchartState::getActorByName("3"), ModchartState::luaSprites.at("3"))
        << "a sprite id hides the receptor";
    // Destroying takes the sprite off the display list but keeps its entry in luaSprites. That is
    // why the lookup by id still works, the position still reads and a second destroy answers true
    // again.
    EXPECT_TRUE(eval("destroySprite('3')").asBool());
    EXPECT_EQ(at(ModchartState::luaSprites.at("3")), static_cast<long>(screen.members.size()));
    EXPECT_DOUBLE_EQ(eval("getActorX('3')").asNumber(), 0) << "a sprite off screen still answers";
    EXPECT_TRUE(eval("destroySprite('3')").asBool());
}

TEST_F(ModchartFunctions, RenderedNoteFunctions) {
    EXPECT_EQ(eval("getRenderedNotes()").asNumber(), 0);
    EXPECT_FALSE(eval("anyNotes()").asBool());
    runner->runUntil(-100); // every fixture note is within 3500 ms by now
    PlayState& screen = *PlayState::instance;
    const int count = static_cast<int>(screen.notes->length());
    // Later steps use the notes at indices 0, 1 and 2 directly, so the test stops here if there
    // are too few.
    ASSERT_GT(count, 3);
    EXPECT_EQ(eval("getRenderedNotes()").asNumber(), count);
    EXPECT_TRUE(eval("anyNotes()").asBool());
    for (int i = 0; i < count; ++i) {
        const Note& note = *screen.notes->members[static_cast<std::size_t>(i)];
        const std::string id = std::to_string(i);
        EXPECT_EQ(eval("getRenderedNoteType(" + id + ")").asNumber(), note.noteData);
        EXPECT_EQ(eval("getRenderedNoteHit(" + id + ")").asBool(), note.mustPress);
        EXPECT_EQ(eval("isSustain(" + id + ")").asBool(), note.isSustainNote);
        EXPECT_EQ(eval("isParentSustain(" + id + ")").asBool(), note.prevNote->isSustainNote);
        EXPECT_DOUBLE_EQ(eval("getRenderedNoteStrumtime(" + id + ")").asNumber(), note.strumTime);
        // noteData is a column within a row: notes the player must hit take their x from
        // playerStrums, the others from the start of strumLineNotes.
        const auto& row = note.mustPress ? PlayState::playerStrums : PlayState::strumLineNotes;
        EXPECT_DOUBLE_EQ(eval("getRenderedNoteCalcX(" + id + ")").asNumber(),
                         row->members[static_cast<std::size_t>(note.noteData)]->x);
    }
    run("setRenderedNotePos(100.5, 200, 0)");
    auto first = screen.notes->members[0];
    EXPECT_TRUE(first->modifiedByLua);
    runner->step();
    runner->step();
    EXPECT_DOUBLE_EQ(first->x, 100.5);
    EXPECT_DOUBLE_EQ(first->y, 200) << "a placed note stops scrolling";

    // A hold piece the script placed stays where it was put.
    for (int i = 0; i < count; ++i) {
        auto piece = screen.notes->members[static_cast<std::size_t>(i)];
        if (!piece->isSustainNote) continue;
        run("setRenderedNotePos(400, 300, " + std::to_string(i) + ")");
        runner->step();
        runner->step();
        EXPECT_DOUBLE_EQ(piece->x, 400) << "no drift";
        break;
    }
    run("setRenderedNoteAlpha(0, 1)");
    EXPECT_DOUBLE_EQ(screen.notes->members[1]->alpha, 0);
    EXPECT_TRUE(screen.notes->members[1]->modifiedByLua);
    auto& note = *screen.notes->members[2];
    // The size is given in pixels, so half the frame width comes out as a scale of about 0.5. The
    // height of 0 makes the vertical scale follow the horizontal one.
    run("setRenderedNoteScale(" + std::to_string(note.frameWidth / 2) + ", 0, 2)");
    EXPECT_DOUBLE_EQ(note.scale.x, (note.frameWidth / 2) / static_cast<double>(note.frameWidth));
    EXPECT_DOUBLE_EQ(note.scale.y, note.scale.x);
}

TEST_F(ModchartFunctions, WindowFunctions) {
    run("setWindowPos(100.7, 50.2)");
    EXPECT_EQ(eval("getWindowX()").asNumber(), 100);
    EXPECT_EQ(eval("getWindowY()").asNumber(), 50);
    run("setWindowPos(30)");
    EXPECT_EQ(eval("getWindowY()").asNumber(), 0);
    run("resizeWindow(1024, 600)");
    EXPECT_EQ(eval("getWindowWidth()").asNumber(), 1024);
    EXPECT_EQ(eval("getWindowHeight()").asNumber(), 600);
    run("resizeWindow(0, -5)");
    EXPECT_EQ(eval("getWindowWidth()").asNumber(), 1) << "sizes below 1 are kept at 1";
    EXPECT_EQ(eval("getWindowHeight()").asNumber(), 1);
    EXPECT_EQ(eval("getScreenWidth()").asNumber(), 1920);
    EXPECT_EQ(eval("getScreenHeight()").asNumber(), 1080);
    // The window has been resized to 1024 and then to 1 by now, and the global has followed
    // neither.
    EXPECT_EQ(eval("windowWidth").asNumber(), 1280) << "the start-up global is the game's width";
}

TEST_F(ModchartFunctions, TweensMoveTheirTargetsAndCallBackWhenDone) {
    PlayState& screen = *PlayState::instance;
    run(R"(
        done = {}
        function finished(who) done[#done + 1] = who end
        tweenCameraPos(100.9, -20.5, 0.5, "")
        tweenAngle("dad", 45.9, 0.25, "finished")
        tweenPosXAngle("boyfriend", 0, 45.9, 0.25, "finished")
        tweenHudZoomIn(0.5, 0.25, "finished")
        tweenFadeOut("girlfriend", 0.3, 0.25, "finished")
        tweenPos(4, 10, 20, 0, "finished")
        tweenCameraZoom(0.8, 0.25)
        tweenPos("nobody", 1, 2, 1, "finished")
    )");
    EXPECT_TRUE(tracedContaining("tweenPos: no actor named nobody; no tween started"));
    for (int i = 0; i < 90; ++i) runner->step();
    EXPECT_DOUBLE_EQ(screen.camGame->x, 100);
    EXPECT_DOUBLE_EQ(screen.camGame->y, -20);
    // tweenAngle cuts 45.9 to 45, while tweenPosXAngle keeps the fraction.
    EXPECT_DOUBLE_EQ(PlayState::dad->angle, 45);
    EXPECT_DOUBLE_EQ(PlayState::boyfriend->angle, 45.9);
    EXPECT_NEAR(PlayState::gf->alpha, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(PlayState::strumLineNotes->members[4]->x, 10) << "a zero-length tween ends at once";
    const Dynamic done = global("done");
    std::vector<std::string> who;
    for (std::size_t i = 0; i < done.size(); ++i) who.push_back(done.at(i).asString());
    // Completion order is not part of the check, so the names are sorted. The camera entry comes
    // from tweenHudZoomIn, the only camera tween here that names finished, and the receptor
    // reports itself as the string 4.
    std::sort(who.begin(), who.end());
    EXPECT_EQ(who, (std::vector<std::string>{"4", "boyfriend", "camera", "dad", "girlfriend"}));
}

TEST_F(ModchartFunctions, TweensStillRunningAtAScreenChangeAreDroppedWithoutTheirCall) {
    run("function finished() calls = (calls or 0) + 1 end tweenAngle('dad', 90, 10, 'finished')");
    // The tween lasts 10 seconds, so one more step cannot complete it; an empty manager afterwards
    // means that it was dropped.
    EXPECT_GT(engine::G::tweens().size(), 0u);
    engine::G::switchState(std::make_shared<engine::State>());
    runner->step();
    EXPECT_EQ(engine::G::tweens().size(), 0u);
    EXPECT_EQ(ModchartState::lua, nullptr) << "the song screen's end closes its script";
}
