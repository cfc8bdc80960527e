// The screens over a song against their views: the HUD at rest and in the beat zoom (upscroll,
// downscroll, with the song-position bar), the pause overlay with each entry selected once its
// texts have glided in, and the game-over overlay of every stage for both players, from its
// first frame and again 3 s after it opened (from the song's count-down and from each singer's
// turn), every frame of the death, the loop and the confirm.
#include "ScreenFit.h"
#include "characters/Boyfriend.h"
#include "menus/Alphabet.h"
#include "menus/GameOverSubstate.h"
#include "menus/PauseSubState.h"
#include "play/Song.h"
#include "play/SongFixture.h"

#include "engine/core/Camera.h"
#include "engine/media/Key.h"

#include <algorithm>

namespace {

using screenfit::Shown;

class SongScreenFit : public SongFixture {
protected:
    std::unique_ptr<screenfit::FitReport> report;
    std::unique_ptr<screenfit::Pictures> pictures;
    std::string screenName;

    void open(const std::string& screen, SongRunner& runner) {
        screenName = screen;
        report = std::make_unique<screenfit::FitReport>(screen);
        pictures = std::make_unique<screenfit::Pictures>(runner.game().width(), runner.game().height());
    }
    void TearDown() override {
        if (report) report->finish();
        pictures.reset();
        SongFixture::TearDown();
    }
    // The fixture's chart without its notes: the HUD as it stands, with no arrows passing.
    static std::shared_ptr<SongData> emptyChart() {
        auto chart = fixtureChart();
        for (SectionData& section : chart->notes) section.sectionNotes.clear();
        return chart;
    }
    // What one camera shows now.
    static std::vector<Shown> on(const std::vector<Shown>& shown, const engine::Camera* camera) {
        std::vector<Shown> out;
        for (const Shown& s : shown)
            if (s.camera == camera) out.push_back(s);
        return out;
    }
    void picture(SongRunner& runner, const std::string& moment) {
        pictures->shoot(runner.game(), screenName + "-" + moment, [&runner] { runner.step(); });
    }
    static void press(SongRunner& runner, int key) {
        engine::Keyboard::global().press(key);
        runner.step();
        engine::Keyboard::global().release(key);
        runner.step();
    }
};

TEST_F(SongScreenFit, HudAtRestAndInTheBeatZoom) {
    struct Case {
        const char* name;
        bool downscroll, songPosition;
    };
    for (const Case c : {Case{"upscroll", false, false}, Case{"downscroll", true, false},
                         Case{"song position", false, true}, Case{"downscroll song position", true, true}}) {
        resetContext();
        setOption("downscroll", c.downscroll);
        setOption("songPosition", c.songPosition);
        PlayState::SONG = emptyChart();
        SongRunner runner;
        runner.step();
        if (!report) open("hud", runner);
        runner.runUntil(1200);
        PlayState& screen = *runner.screen();
        for (double zoom : {1.0, 1.03}) {
            screen.camHUD->zoom = zoom;
            const std::string moment = std::string(c.name) + (zoom > 1 ? " beat zoom" : " at rest");
            auto shown = on(screenfit::shownObjects(screen), screen.camHUD.get());
            report->insideViews(shown, moment);
            report->showsWhole(shown, screen.scoreTxt.get(), "score", moment);
            report->showsWhole(shown, screen.tolvanEngineWatermark.get(), "watermark", moment);
            report->apart(shown, screen.scoreTxt.get(), screen.tolvanEngineWatermark.get(), moment);
            if (zoom == 1.0) picture(runner, moment);
        }
        screen.camHUD->zoom = 1;
    }
    setOption("downscroll", false);
    setOption("songPosition", false);
}

TEST_F(SongScreenFit, PauseEachEntrySelected) {
    PlayState::SONG = emptyChart();
    SongRunner runner;
    runner.step();
    open("pause", runner);
    runner.runUntil(600);
    press(runner, engine::Key::ENTER);
    auto overlay = std::dynamic_pointer_cast<PauseSubState>(runner.screen()->subState());
    ASSERT_TRUE(overlay);
    for (int s = 0; s < 80; ++s) runner.step(); // the texts have glided in
    auto checkAll = [&](const std::string& moment) {
        // The overlay draws on the HUD camera; the stage under it is the stage fit test's.
        auto shown = on(screenfit::shownObjects(*runner.screen()), runner.screen()->camHUD.get());
        report->insideViews(shown, moment);
        const auto& items = overlay->grpMenuShit->members;
        report->showsWhole(shown, items[static_cast<std::size_t>(overlay->curSelected)].get(), "selected entry",
                           moment);
        report->showsWhole(shown, overlay->perSongOffset.get(), "offset line", moment);
        for (const auto& item : items) {
            report->apart(shown, item.get(), overlay->perSongOffset.get(), moment);
            report->apart(shown, item.get(), runner.screen()->scoreTxt.get(), moment);
        }
        report->apart(shown, overlay->perSongOffset.get(), runner.screen()->scoreTxt.get(), moment);
        for (const Shown* name : screenfit::named(shown, "text \"" + PlayState::SONG->song))
            for (const auto& item : items) report->apart(shown, item.get(), name->object, moment);
    };
    for (int entry = 0; entry < 3; ++entry) {
        for (int s = 0; s < 60; ++s) runner.step();
        const std::string moment = "entry " + std::to_string(entry) + " selected";
        checkAll(moment);
        picture(runner, moment);
        press(runner, engine::Key::DOWN);
    }
    press(runner, engine::Key::LEFT); // the offset step: two entries from now on
    for (int s = 0; s < 60; ++s) runner.step();
    checkAll("after an offset step");
    picture(runner, "after an offset step");
    press(runner, engine::Key::RIGHT); // back to where it was
}

// One song per stage, by chart folder (as the stage fit test).
const char* const kSongs[] = {
    "tutorial",          "bopeebo", "spookeez", "monster", "pico",       "satin-panties", "cocoa",
    "winter-horrorland", "senpai",  "roses",    "thorns",  "kick-punch", "drivers-test",  "flea-market",
};

class GameOverFit : public SongScreenFit, public ::testing::WithParamInterface<const char*> {
protected:
    // Every frame of the death, the loop and the confirm, each whole in the view; the death
    // plays on from where it was afterwards.
    void everyFrame(PlayState& screen, GameOverSubstate& overlay, const std::string& moment) {
        Boyfriend& bf = *overlay.bf;
        const std::string playing = bf.animation.name();
        const int frame = bf.animation.curAnim() ? bf.animation.curAnim()->curFrame() : 0;
        for (const char* anim : {"firstDeath", "deathLoop", "deathConfirm"}) {
            bf.playAnim(anim, true);
            const int frames = bf.animation.curAnim() ? bf.animation.curAnim()->numFrames() : 0;
            for (int f = 0; f < frames; ++f) {
                bf.playAnim(anim, true, false, f);
                report->showsWhole(screenfit::shownObjects(screen), &bf, "dead player", moment + "/" + anim);
            }
        }
        bf.playAnim(playing, true, false, frame);
    }
};

TEST_P(GameOverFit, DeadPlayerAndRetryInViewFromTheFirstFrameToTheFade) {
    const char* folder = GetParam();
    // The player's turn at the resting zoom and in the beat zoom; the count-down and the
    // opponent's turn, whose views the first frames keep, at the resting zoom.
    struct Moment {
        std::string section;
        bool beatZoom;
    };
    const Moment moments[] = {{"player", false}, {"player", true}, {"countdown", false}, {"opponent", false}};
    for (const char* player : {"bf", "quillop"})
        for (const Moment& m : moments) {
            resetContext();
            CharacterState::selectedChar = player;
            PlayState::SONG = emptiedChart(folder);
            ASSERT_TRUE(PlayState::SONG) << folder;
            SongRunner runner;
            runner.step();
            if (!report) open("game-over", runner);
            PlayState& screen = *runner.screen();
            engine::Camera& cam = *screen.camGame;
            if (m.section != "countdown") {
                runner.runUntil(20);
                PlayState::SONG->notes[0].mustHitSection = m.section == "player";
                screen.camFollow->x = -1e6; // the section target is set again
                runner.step();
                cam.focusOn(screen.camFollow->getMidpoint());
            }
            cam.zoom = screen.defaultCamZoom + (m.beatZoom ? 0.03 : 0);
            cam.follow(nullptr); // the death's first frame shows the camera as it stands
            screen.judgement.health = 0;
            runner.step();
            auto overlay = std::dynamic_pointer_cast<GameOverSubstate>(screen.subState());
            ASSERT_TRUE(overlay) << folder;
            const std::string moment =
                std::string(folder) + "/" + player + "/" + m.section + (m.beatZoom ? " beat zoom" : "");
            // Pictures of a stage of each kind (drawing is slow and takes a copy of the stage's
            // images in the software renderer).
            const bool pictured = m.section == "player" && !m.beatZoom &&
                (folder == std::string("bopeebo") || folder == std::string("senpai") ||
                 folder == std::string("flea-market"));
            everyFrame(screen, *overlay, moment + "/first frame");
            if (pictured) picture(runner, moment + " first frame");
            for (int f = 0; f < 360; ++f) runner.step(); // 3 s: the camera has settled
            everyFrame(screen, *overlay, moment + "/settled");
            if (pictured) picture(runner, moment + " settled");
        }
}

std::string testName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, GameOverFit, ::testing::ValuesIn(kSongs), testName);

} // namespace
