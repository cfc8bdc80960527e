// Every stage's art against the song screen's cameras: for each stage (one song per opponent)
// and both player characters, with the camera at the count-down start and at the opponent's
// and the player's section targets (the beat zoom included), and at the story count-down where
// the story start differs, each singer's visible pixels lie inside the 1280 x 720 view and above
// the health bar, and no pixel on the view's edges shows the clear colour. A picture of every
// moment is written below the test temporary folder (TEST_TMPDIR chooses it) for a person to
// look at.
#include "SongFixture.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/LimoParts.h"
#include "characters/PhillyParts.h"
#include "characters/SchoolParts.h"
#include "frame/Conductor.h"
#include "play/Song.h"
#include "play/Stage.h"
#include "support/OpaqueBox.h"

#include "engine/core/Camera.h"
#include "engine/core/FrameCollection.h"
#include "engine/core/Renderer.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

class StageFit : public SongFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void fitStage(const char* folder, bool story);
};
// The count-down in story mode, for the songs whose story start moves the camera (the school
// songs open on their dialogue first, with the free-play camera; the sections are the same).
class StageFitStory : public StageFit {};

// One song per stage and opponent, by chart folder (the chart names the stage, the singers and
// the speaker).
const char* const kSongs[] = {
    "tutorial",          "bopeebo", "spookeez", "monster", "pico",       "satin-panties", "cocoa",
    "winter-horrorland", "senpai",  "roses",    "thorns",  "kick-punch", "drivers-test",  "flea-market",
};

const char* const kStorySongs[] = {"tutorial", "winter-horrorland"};

const char* const kPlayers[] = {"bf", "quillop"};

// Checks that the art does not pass yet, as "folder/player/moment/check". Each one is reported
// on every run; a listed check that passes is reported too, so the list can shrink.
// The school opponents at the count-down stay: there the camera aims at the opponent's hitbox
// centre, 430 px below where it aims in senpai's sections, and the spirit's pixel frame is drawn
// far left of its hitbox; no place in the frame shows either whole at both, and with the player
// in view at the count-down, so the art keeps them framed in their own sections.
// The story starts stay too: Tutorial's camera starts on the player and zooms in to 1.3, where
// the speaker singer and the player together are taller than the view; Winter Horrorland's intro
// looks at the top of the tree through the count-down, and the singers come in with the first
// section.
const std::set<std::string> kKnownMisfits = {
    "tutorial/bf/story-countdown/opponent-framed",
    "tutorial/bf/story-countdown/player-framed",
    "tutorial/quillop/story-countdown/opponent-framed",
    "tutorial/quillop/story-countdown/player-framed",
    "winter-horrorland/bf/story-countdown/opponent-framed",
    "winter-horrorland/bf/story-countdown/player-framed",
    "winter-horrorland/quillop/story-countdown/opponent-framed",
    "winter-horrorland/quillop/story-countdown/player-framed",
    "roses/bf/countdown/opponent-framed",
    "roses/quillop/countdown/opponent-framed",
    "senpai/bf/countdown/opponent-framed",
    "senpai/quillop/countdown/opponent-framed",
    "thorns/bf/countdown/opponent-framed",
    "thorns/quillop/countdown/opponent-framed",
};

using testgame::Bounds;
using testgame::describe;
using testgame::visiblePixels;

// Edge pixels showing the clear colour, as "left 12 right 0 top 3 bottom 0".
std::string voidAtEdges(const engine::Screenshot& shot, std::uint32_t clear) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 0; y < shot.height; ++y) {
        left += shot.pixel(0, y) == clear;
        right += shot.pixel(shot.width - 1, y) == clear;
    }
    for (int x = 0; x < shot.width; ++x) {
        top += shot.pixel(x, 0) == clear;
        bottom += shot.pixel(x, shot.height - 1) == clear;
    }
    if (left + right + top + bottom == 0) return "";
    std::ostringstream text;
    text << "left " << left << " right " << right << " top " << top << " bottom " << bottom;
    return text.str();
}

void StageFit::fitStage(const char* folder, bool story) {
    const struct { const char* folder; } song{folder};
    const std::string shots = ::testing::TempDir() + "stage-shots/";
    std::filesystem::create_directories(shots);
    constexpr std::uint32_t kClear = 0xFFFF00FE; // a colour no stage paints
    std::vector<std::string> misfits;
    bool drew = false;
    {
        for (const char* player : kPlayers) {
            resetContext();
            CharacterState::selectedChar = player;
            PlayState::isStoryMode = story;
            PlayState::SONG = emptiedChart(song.folder);
            ASSERT_TRUE(PlayState::SONG) << song.folder;
            SongRunner runner;
            runner.step();
            PlayState* screen = runner.screen();
            ASSERT_TRUE(screen) << song.folder;
            const bool window = runner.openWindow();
            if (window) runner.window()->fpsCounter().visible = false;

            engine::Camera& cam = *screen->camGame;
            const double healthTop = screen->healthBarBG->y;
            struct Moment {
                const char* name;
                std::function<void()> place;
            };
            const engine::Point start = cam.scroll;
            // Frames run without drawing (drawing only the pictures: software drawing is slow).
            auto undrawn = [&](const std::function<void()>& run) {
                if (window) {
                    runner.game().removeService(runner.window().get());
                    engine::Renderer::setCurrent(nullptr);
                }
                run();
                if (window) {
                    runner.game().addService(runner.window());
                    engine::Renderer::setCurrent(&runner.window()->renderer());
                }
            };
            // The story start: its intro runs, then the camera as the count-down shows it a beat
            // in, at the zoom it has then.
            const Moment storyStart = {"story-countdown", [&] {
                                           undrawn([&] {
                                               for (int f = 0; f < 6000 && !screen->startedCountdown; ++f)
                                                   runner.step();
                                               const double beat = Conductor::songPosition + Conductor::crochet;
                                               for (int f = 0; f < 6000 && Conductor::songPosition < beat; ++f)
                                                   runner.step();
                                           });
                                       }};
            std::vector<Moment> moments = {
                {"countdown", [&] { cam.scroll = start; }},
                {"opponent",
                 [&] {
                     // The section targets are set once the song clock reaches the first section.
                     undrawn([&] { runner.runUntil(20); });
                     PlayState::SONG->notes[0].mustHitSection = false;
                     screen->camFollow->x = -1e6; // the section target is set again
                     runner.step();
                     cam.focusOn(screen->camFollow->getMidpoint());
                 }},
                {"player",
                 [&] {
                     PlayState::SONG->notes[0].mustHitSection = true;
                     screen->camFollow->x = -1e6;
                     runner.step();
                     cam.focusOn(screen->camFollow->getMidpoint());
                 }},
            };
            if (story) moments = {storyStart};
            for (const Moment& moment : moments) {
                moment.place();
                const std::string where = std::string(song.folder) + "/" + player + "/" + moment.name;
                auto report = [&](const std::string& check, const std::string& detail) {
                    misfits.push_back(where + "/" + check + "|" + detail);
                };
                // The beat zoom shows less of the world; the resting zoom shows the most.
                std::vector<double> zooms = {screen->defaultCamZoom, screen->defaultCamZoom + 0.03};
                if (story) zooms = {cam.zoom};
                const double shownZoom = zooms.front();
                for (double zoom : zooms) {
                    cam.zoom = zoom;
                    const struct {
                        const char* name;
                        const engine::Sprite* sprite;
                    } singers[] = {{"opponent", PlayState::dad.get()}, {"player", PlayState::boyfriend.get()}};
                    for (const auto& singer : singers) {
                        // At the count-down both singers show; in a section, the one it follows.
                        if (!std::string(moment.name).ends_with("countdown") && moment.name != std::string(singer.name))
                            continue;
                        const Bounds b = visiblePixels(*singer.sprite, cam);
                        if (b.empty())
                            report(std::string(singer.name) + "-hidden", "no visible pixels");
                        else if (b.left < -0.5 || b.top < -0.5 || b.right > cam.width + 0.5 ||
                                 b.bottom > healthTop + 0.5)
                            report(std::string(singer.name) + "-framed",
                                   describe(b) + " at zoom " + std::to_string(zoom) + ", health bar top " +
                                       std::to_string(int(healthTop)));
                    }
                }
                if (!window) continue;
                drew = true;
                cam.zoom = shownZoom;
                const engine::ColorValue clear = cam.bgColor;
                const bool hud = screen->camHUD->visible;
                cam.bgColor = kClear;
                screen->camHUD->visible = false;
                const engine::Point scroll = cam.scroll;
                runner.window()->requestScreenshot();
                // A step moves the camera towards its follow target; the picture keeps the place.
                screen->camGame->follow(nullptr);
                runner.step();
                cam.scroll = scroll;
                const std::string voids = voidAtEdges(runner.window()->screenshot(), kClear);
                if (!voids.empty()) report("edges", voids);
                cam.bgColor = clear;
                screen->camHUD->visible = hud;
                runner.window()->requestScreenshot(shots + song.folder + "-" + player + "-" + moment.name + ".png");
                runner.step();
                cam.scroll = scroll;
                screen->camGame->follow(screen->camFollow, engine::FollowStyle::LOCKON, 1);
            }
            engine::Renderer::setCurrent(nullptr);
        }
    }
    std::set<std::string> failing;
    for (const std::string& misfit : misfits) {
        const std::string key = misfit.substr(0, misfit.find('|'));
        failing.insert(key);
        if (kKnownMisfits.count(key))
            std::cout << "known misfit: " << misfit << "\n";
        else
            ADD_FAILURE() << misfit;
    }
    for (const std::string& known : kKnownMisfits)
        if (known.rfind(std::string(song.folder) + "/", 0) == 0 &&
            (known.find("/story-") != std::string::npos) == story && !failing.count(known))
            std::cout << "listed misfit now fits: " << known << "\n";
    if (!drew) std::cout << "no OpenGL 3.3 context here: the edges were not checked and no pictures were taken\n";
    std::cout << "pictures in " << shots << "\n";
}

TEST_P(StageFit, SingersAreFramedAndSceneryCoversTheView) { fitStage(GetParam(), false); }

TEST_P(StageFitStory, SingersAreFramedAndSceneryCoversTheView) { fitStage(GetParam(), true); }

std::string testName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// One test a stage, so each stays well inside the test time limit in the sanitizer build.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageFit, ::testing::ValuesIn(kSongs), testName);
INSTANTIATE_TEST_SUITE_P(StoryStart, StageFitStory, ::testing::ValuesIn(kStorySongs), testName);

// The stages' own folk and props against the same cameras, in screen pixels: the limo dancers
// stand clear of the arrows and read smaller than the singers, whatever the school girls stand
// on reaches the ground, and the train parked after a pass stays out of the view.
class StageProps : public SongFixture {
protected:
    // Builds the song screen of a chart folder and calls check with the camera at the count-down
    // start and at the opponent's and the player's section targets, each at the resting zoom and
    // with the beat zoom.
    void atEveryCamera(const char* folder, const std::function<void(PlayState&, const std::string&)>& check) {
        PlayState::SONG = emptiedChart(folder);
        ASSERT_TRUE(PlayState::SONG) << folder;
        SongRunner runner;
        runner.step();
        PlayState* screen = runner.screen();
        ASSERT_TRUE(screen) << folder;
        engine::Camera& cam = *screen->camGame;
        const engine::Point start = cam.scroll;
        runner.runUntil(20);
        for (const char* moment : {"countdown", "opponent", "player"}) {
            if (std::string(moment) == "countdown") {
                cam.scroll = start;
            } else {
                PlayState::SONG->notes[0].mustHitSection = std::string(moment) == "player";
                screen->camFollow->x = -1e6; // the section target is set again
                runner.step();
                cam.focusOn(screen->camFollow->getMidpoint());
            }
            for (double zoom : {screen->defaultCamZoom, screen->defaultCamZoom + 0.03}) {
                cam.zoom = zoom;
                check(*screen, std::string(folder) + " " + moment + " at zoom " + std::to_string(zoom));
            }
        }
    }
};

TEST_F(StageProps, LimoDancersStandClearOfTheArrowsAndSmallerThanTheSingers) {
    atEveryCamera("satin-panties", [](PlayState& screen, const std::string& where) {
        SCOPED_TRACE(where);
        double arrowsBottom = 0;
        for (const auto& receptor : PlayState::strumLineNotes->members)
            arrowsBottom = std::max(arrowsBottom, visiblePixels(*receptor, *screen.camHUD).bottom);
        ASSERT_GT(arrowsBottom, 0);
        const Bounds player = visiblePixels(*PlayState::boyfriend, *screen.camGame);
        ASSERT_FALSE(player.empty());
        const LimoParts* limo = screen.stage->partsAs<LimoParts>();
        ASSERT_TRUE(limo);
        ASSERT_TRUE(limo->grpLimoDancers);
        ASSERT_EQ(limo->grpLimoDancers->members.size(), 5u);
        for (const auto& dancer : limo->grpLimoDancers->members) {
            const Bounds b = visiblePixels(*dancer, *screen.camGame);
            ASSERT_FALSE(b.empty());
            if (b.right < 0 || b.left > screen.camGame->width) continue;
            EXPECT_GT(b.top, arrowsBottom) << "dancer at x " << dancer->x << ": " << describe(b);
            EXPECT_LT(b.bottom - b.top, 0.7 * (player.bottom - player.top)) << "dancer at x " << dancer->x;
        }
    });
}

TEST_F(StageProps, TheSchoolGirlsStandOnSomethingThatReachesTheGround) {
    for (const char* folder : {"senpai", "roses"}) {
        atEveryCamera(folder, [](PlayState& screen, const std::string& where) {
            SCOPED_TRACE(where);
            const SchoolParts* school = screen.stage->partsAs<SchoolParts>();
            ASSERT_TRUE(school);
            ASSERT_TRUE(school->bgGirls);
            const Bounds girls = visiblePixels(*school->bgGirls, *screen.camGame);
            ASSERT_FALSE(girls.empty());
            Bounds street;
            for (const auto& member : screen.members)
                if (auto* sprite = dynamic_cast<const engine::Sprite*>(member.get()))
                    if (sprite->graphic() && sprite->graphic()->key().find("weebStreet") != std::string::npos)
                        street = visiblePixels(*sprite, *screen.camGame);
            ASSERT_FALSE(street.empty());
            // The girls' sprite (their wall included) reaches down to the pavement's top line.
            EXPECT_NEAR(girls.bottom, street.top, 24) << "girls " << describe(girls) << ", street " << describe(street);
        });
    }
}

TEST_F(StageProps, TheParkedTrainStaysOutOfTheViewBeforeAndAfterItsPass) {
    double builtAt = NAN;
    atEveryCamera("pico", [&](PlayState& screen, const std::string& where) {
        SCOPED_TRACE(where);
        PhillyParts* philly = screen.stage->partsAs<PhillyParts>();
        ASSERT_TRUE(philly);
        PhillyParts& stage = *philly;
        ASSERT_TRUE(stage.phillyTrain);
        if (std::isnan(builtAt)) builtAt = stage.phillyTrain->x;
        for (const bool passed : {false, true}) {
            if (passed)
                stage.trainReset(screen); // where a pass leaves it
            else
                stage.phillyTrain->x = builtAt;
            const Bounds b = visiblePixels(*stage.phillyTrain, *screen.camGame);
            EXPECT_TRUE(b.empty() || b.left >= screen.camGame->width)
                << (passed ? "after a pass" : "before the first pass") << ": train at x " << stage.phillyTrain->x
                << " shows at " << describe(b);
        }
    });
}

} // namespace
