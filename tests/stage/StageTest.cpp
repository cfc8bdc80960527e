// Every stage id builds its scenery in order, with distractions on and off; the singers'
// places; the beat choreography, the train, the car and the lightning with seeded randomness.
#include "play/Stage.h"

#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/DojoParts.h"
#include "characters/LimoParts.h"
#include "characters/PhillyParts.h"
#include "characters/SchoolParts.h"
#include "characters/SpookyParts.h"
#include "frame/Conductor.h"
#include "frame/ManifestResources.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/TimerManager.h"
#include "engine/core/TweenManager.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Trail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds stages on a bare song screen and checks what they add, where they put the singers and how
// their moving parts answer to beats, timers and frames. A test fills Options; Scene copies them
// into the global save and the PlayState statics, then lets the stage build from them, and beat()
// runs the choreography one beat at a time. The singers and the song are shared statics, so
// PlayState::dad and the others belong to the latest Scene. The fixture seeds the randomness and
// sets the tempo before each test, and clears timers and tweens after it.
struct Options {
    std::string stage;
    bool distractions = true;
    std::string song = "Test";
    std::string player2 = "dad";
    bool storyMode = false;
};

// A song screen with only its scenery and singers, built by the stage as the set-up builds them.
struct Scene {
    std::shared_ptr<PlayState> screen = std::make_shared<PlayState>();
    // Borrowed: the screen owns the stage, so this pointer is good only as long as the screen
    // lives.
    Stage* stage = nullptr;
    engine::Point camStart;

    // The save, the song and the story flag must be set before buildScene, because the scenery and
    // the singers' places depend on them.
    explicit Scene(const Options& o) {
        engine::G::save().data.set("distractions", o.distractions);
        auto song = std::make_shared<SongData>();
        song->song = o.song;
        song->stage = o.stage;
        song->player2 = o.player2;
        song->notes.resize(4);
        PlayState::SONG = song;
        PlayState::isStoryMode = o.storyMode;
        screen->camGame = std::make_shared<engine::Camera>();
        // The song's name is held twice, in the shared song and on this screen. A test can change
        // this one afterwards to get another song's beats, as the bop test does with Milf.
        screen->curSong = o.song;
        screen->stage = std::make_unique<Stage>(*screen, o.stage);
        stage = screen->stage.get();
        stage->buildScene(camStart);
        // Runs after buildScene because it walks the members that were just added.
        keepPictures();
    }

    // The image cache holds only what is in use; holding every picture a scene showed spares
    // later scenes from decoding the same large pictures again.
    void keepPictures() const {
        // Static, so the list outlives each Scene and grows until the program ends. A picture met
        // again is stored again, which costs one more reference and not another copy. Pictures
        // inside groups are not looked for.
        static std::vector<std::shared_ptr<engine::Graphic>> kept;
        for (const auto& member : screen->members)
            if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(member))
                if (auto graphic = sprite->graphic()) kept.push_back(graphic);
    }

    // Empty slots in the member list are passed over; each comparison adds 1 or 0.
    int membersAdded() const {
        int n = 0;
        for (const auto& m : screen->members) n += m != nullptr;
        return n;
    }
    // The screen's objects in order, each by what it shows: a picture by its file name, a group
    // by its first member's picture, the singers and the lesson sign by their role.
    std::string objects() const {
        std::string list;
        for (const auto& m : screen->members) {
            if (!m) continue;
            if (!list.empty()) list += ' ';
            list += nameOf(m);
        }
        return list;
    }
    // The order of the checks matters. The singers and the lesson sign are matched by identity
    // first, so that they are not named after their picture file. A group is named in brackets
    // after its first member, so philly's lights read "[win0]", and an empty group reads "[]".
    std::string nameOf(const std::shared_ptr<engine::Basic>& m) const {
        if (m == PlayState::gf) return "gf";
        if (m == PlayState::dad) return "dad";
        if (m == PlayState::boyfriend) return "bf";
        if (m == stage->lessons) return "lessons";
        if (std::dynamic_pointer_cast<engine::Trail>(m)) return "trail";
        if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(m))
            return sprite->graphic() ? std::filesystem::path(sprite->graphic()->key()).stem().string() : "?";
        if (auto group = std::dynamic_pointer_cast<engine::TypedGroup<engine::Sprite>>(m))
            return "[" + (group->members.empty() ? std::string() : nameOf(group->members.front())) + "]";
        // A group of dancers is a different class from a group of sprites, even if a dancer is
        // itself a sprite, so it needs a cast of its own.
        if (auto group = std::dynamic_pointer_cast<engine::TypedGroup<BackgroundDancer>>(m))
            return "[" + (group->members.empty() ? std::string() : nameOf(group->members.front())) + "]";
        return "?";
    }
    // Gives the place in drawing order, or -1 when the object is not on the screen. An empty
    // pointer would match an empty slot, so check the pointer first.
    int indexOf(const std::shared_ptr<engine::Basic>& object) const {
        for (std::size_t i = 0; i < screen->members.size(); ++i)
            if (screen->members[i] == object) return static_cast<int>(i);
        return -1;
    }
    bool added(const std::shared_ptr<engine::Basic>& object) const { return indexOf(object) >= 0; }

    // The stage's moving parts of one class; a stage with other parts fails the test.
    template <class Parts>
    Parts& parts() const {
        // The parts belong to the stage, so the returned reference must not be used after its
        // Scene is gone.
        Parts* parts = stage->partsAs<Parts>();
        if (!parts) throw std::logic_error("the stage \"" + stage->curStage + "\" has other moving parts");
        return *parts;
    }

    // One beat as the screen runs it: the counters move, then the choreography.
    void beat(int beatNumber) {
        // A beat is four steps, so beat 24 sets step 96. Beats need not follow one another: the
        // number alone is set, and a test may jump from 5 to 7.
        screen->curBeat = beatNumber;
        screen->curStep = beatNumber * 4;
        stage->beatHit();
    }
};

class StageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ManifestResources::init();
        ManifestResources::preload();
        // The null device needs no sound hardware, and its time moves when a test calls advance,
        // as the train test does.
        engine::AudioOutput::useNullDevice();
        Paths::setCurrentLevel("week1");
    }
    void SetUp() override {
        // A fixed seed makes the rolls for the train, the car and the lightning come out the same
        // in each run, whichever tests ran before.
        engine::G::random().setSeed(1234);
        CharacterState::selectedChar.reset();
        // At 100 beats a minute a beat lasts 600 ms and a step 150 ms; the camera tween test works
        // out its time from this.
        Conductor::changeBPM(100);
    }
    // Timers and tweens are global and outlast the Scene of a test, so one still waiting could
    // otherwise run during the next test.
    void TearDown() override {
        engine::G::timers().clear();
        engine::G::tweens().clear();
        SongContext::current.reset();
    }
};

TEST_F(StageTest, EveryStageIdBuildsItsSceneryWithAndWithoutDistractions) {
    struct Case {
        const char* id;
        const char* curStage;
        double zoom;
        int withDistractions; // objects on the screen, singers and the lesson sign included
        int withoutDistractions;
        const char* objects; // in drawing order, with distractions
        const char* objectsWithoutDistractions;
    };
    // The id and curStage are different names: the id "halloween" gives curStage "spooky", while
    // the id "spooky" is not known and falls back to "stage", as "nowhere" does. A group counts as
    // one object, so limo's nine are the sunset, bgLimo, the dancers, the car, the limo, three
    // singers and the sign; without distractions the dancers and the car drop out and seven
    // remain.
    const Case cases[] = {
        {"stage", "stage", 0.9, 7, 7, "stageback stagefront stagecurtains gf dad bf lessons",
         "stageback stagefront stagecurtains gf dad bf lessons"},
        {"", "stage", 0.9, 7, 7, "stageback stagefront stagecurtains gf dad bf lessons",
         "stageback stagefront stagecurtains gf dad bf lessons"},
        {"nowhere", "stage", 0.9, 7, 7, "stageback stagefront stagecurtains gf dad bf lessons",
         "stageback stagefront stagecurtains gf dad bf lessons"},
        {"spooky", "stage", 0.9, 7, 7, "stageback stagefront stagecurtains gf dad bf lessons",
         "stageback stagefront stagecurtains gf dad bf lessons"},
        {"dojo", "dojo", 0.68, 7, 7, "sunset dojoBack dojoFront gf dad bf lessons",
         "sunset dojoBack dojoFront gf dad bf lessons"},
        {"halloween", "spooky", 1.05, 5, 5, "halloween_bg gf dad bf lessons", "halloween_bg gf dad bf lessons"},
        {"limo", "limo", 0.9, 9, 7, "limoSunset bgLimo [limoDancer] fastCarLol gf limoDrive dad bf lessons",
         "limoSunset bgLimo gf limoDrive dad bf lessons"},
        {"mall", "mall", 0.8, 11, 8,
         "bgWalls upperBop bgEscalator christmasTree bottomBop fgSnow santa gf dad bf lessons",
         "bgWalls bgEscalator christmasTree fgSnow gf dad bf lessons"},
        {"mallEvil", "mallEvil", 1.05, 7, 7, "evilBG evilTree evilSnow gf dad bf lessons",
         "evilBG evilTree evilSnow gf dad bf lessons"},
        {"market", "market", 0.9, 6, 6, "back stand gf dad bf lessons", "back stand gf dad bf lessons"},
        {"nyc", "nyc", 0.75, 9, 9, "sky city1 city2 buildings car gf dad bf lessons",
         "sky city1 city2 buildings car gf dad bf lessons"},
        {"philly", "philly", 1.05, 10, 8, "sky city [win0] behindTrain train street gf dad bf lessons",
         "sky city behindTrain street gf dad bf lessons"},
        {"school", "school", 1.05, 11, 10,
         "weebSky weebSchool weebStreet weebTreesBack weebTrees petals bgFreaks gf dad bf lessons",
         "weebSky weebSchool weebStreet weebTreesBack weebTrees petals gf dad bf lessons"},
        {"schoolEvil", "schoolEvil", 1.05, 6, 5, "animatedEvilSchool trail gf dad bf lessons",
         "animatedEvilSchool gf dad bf lessons"},
    };
    for (const Case& c : cases) {
        for (bool distractions : {true, false}) {
            SCOPED_TRACE(std::string(c.id) + (distractions ? " with distractions" : " without distractions"));
            Scene scene({.stage = c.id, .distractions = distractions});
            EXPECT_EQ(scene.stage->curStage, c.curStage);
            EXPECT_DOUBLE_EQ(scene.stage->defaultCamZoom, c.zoom);
            EXPECT_EQ(scene.membersAdded(), distractions ? c.withDistractions : c.withoutDistractions);
            EXPECT_EQ(scene.objects(), distractions ? c.objects : c.objectsWithoutDistractions);
            // Stops the test here if there is no sign, since the next lines read through the
            // pointer.
            ASSERT_TRUE(scene.stage->lessons);
            EXPECT_EQ(scene.stage->lessons->animation.name(), "inactive");
            // The sign is added last and so drawn over the rest. Counting objects gives the last
            // index only while no empty slot comes before it.
            EXPECT_EQ(scene.indexOf(scene.stage->lessons), scene.membersAdded() - 1);
            // gf is drawn behind dad, and dad behind the boyfriend.
            EXPECT_LT(scene.indexOf(PlayState::gf), scene.indexOf(PlayState::dad));
            EXPECT_LT(scene.indexOf(PlayState::dad), scene.indexOf(PlayState::boyfriend));
            // The flag goes by the scenery that was built, so it stays false for the id "spooky",
            // which builds the plain stage.
            EXPECT_EQ(engine::Reflection::get(*scene.screen, "isHalloween").asBool(), std::string(c.id) == "halloween");
        }
    }
}

TEST_F(StageTest, DistractionsOffKeepsTheEffectObjectsButDoesNotShowThem) {
    {
        Scene limo({.stage = "limo", .distractions = false});
        const LimoParts& parts = limo.parts<LimoParts>();
        // The two effects differ: the dancers' group is not made at all, while the car is made but
        // left off the screen. Code that uses the dancers has to allow for an empty pointer.
        EXPECT_FALSE(parts.grpLimoDancers);
        ASSERT_TRUE(parts.fastCar);
        EXPECT_FALSE(limo.added(parts.fastCar));
        // The limo comes right after gf and right before dad, so it is drawn over her and under
        // him.
        EXPECT_EQ(limo.indexOf(parts.limo), limo.indexOf(PlayState::gf) + 1);
        EXPECT_EQ(limo.indexOf(PlayState::dad), limo.indexOf(parts.limo) + 1);
    }
    {
        Scene limo({.stage = "limo", .distractions = true});
        const LimoParts& parts = limo.parts<LimoParts>();
        ASSERT_TRUE(parts.grpLimoDancers);
        EXPECT_EQ(parts.grpLimoDancers->length(), 5u);
        EXPECT_DOUBLE_EQ(parts.grpLimoDancers->members[4]->x, 1610);
        EXPECT_DOUBLE_EQ(parts.grpLimoDancers->members[4]->y, 80);
        // The car waits far to the left of the view, at the same x to which it returns after a
        // pass.
        EXPECT_DOUBLE_EQ(parts.fastCar->x, -12600);
        EXPECT_LT(limo.indexOf(parts.fastCar), limo.indexOf(PlayState::gf));
    }
    {
        Scene philly({.stage = "philly", .distractions = false});
        const PhillyParts& parts = philly.parts<PhillyParts>();
        // The lights, the train and its sound are made even without distractions; the two objects
        // just never join the screen.
        ASSERT_TRUE(parts.phillyCityLights);
        EXPECT_EQ(parts.phillyCityLights->length(), 5u);
        EXPECT_FALSE(philly.added(parts.phillyCityLights));
        ASSERT_TRUE(parts.phillyTrain);
        EXPECT_FALSE(philly.added(parts.phillyTrain));
        EXPECT_TRUE(parts.trainSound);
    }
    for (bool distractions : {false, true}) {
        Scene roses({.stage = "school", .distractions = distractions, .song = "Roses"});
        // The girls exist in both runs, and only their place on the screen and their frames depend
        // on the setting.
        const std::shared_ptr<BackgroundGirls>& girls = roses.parts<SchoolParts>().bgGirls;
        ASSERT_TRUE(girls);
        EXPECT_EQ(roses.added(girls), distractions);
        EXPECT_DOUBLE_EQ(girls->scale.x, 6);
        // Scared girls sway with the dissuaded frames.
        const engine::Animation* half = girls->animation.getByName("danceLeft");
        ASSERT_NE(half, nullptr);
        // An animation holds indices into the sprite's frame list, so the first index has to be
        // looked up there to get the frame's name.
        const std::string firstFrame = girls->frames()->at(half->frames.front())->name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It must hold with distractions and fail without them.
        EXPECT_EQ(firstFrame.rfind("BG fangirls dissuaded", 0) == 0, distractions);
    }
}

TEST_F(StageTest, OpponentAndStageMoveTheSingersAndTheCameraStart) {
    struct Case {
        const char* stage;
        const char* player2;
        bool storyMode;
        engine::Point dadMove;         // from (100, 100)
        engine::Point bfMove;          // from (770, 450)
        engine::Point camFromMidpoint; // camera start minus dad's midpoint after the moves
        bool gfVisible;
    };
    // For most opponents the camera start is taken before dad moves, so his move shows up with the
    // opposite sign. Pico goes down 300, from y 100 to 400, and the start then lies 300 above his
    // midpoint, with 600 added to the right. The gf opponent moves 300 right, which reads as -300;
    // story mode adds 600 and gives 300. The stage's own moves work the same way: mallEvil lifts
    // dad by 80, and the start reads 80 below.
    const Case cases[] = {
        {"stage", "dad", false, {0, 0}, {0, 0}, {400, 0}, true},
        {"stage", "pico", false, {0, 300}, {0, 0}, {600, -300}, true},
        {"stage", "spooky", false, {0, 200}, {0, 0}, {0, -200}, true},
        {"stage", "senpai", false, {150, 360}, {0, 0}, {300, 0}, true},
        {"stage", "spirit", false, {-150, 100}, {0, 0}, {300, 0}, true},
        {"stage", "mooselini", false, {-100, 0}, {0, 0}, {100, 0}, true},
        {"stage", "gf", false, {300, 30}, {0, 0}, {-300, -30}, false},
        {"stage", "gf", true, {300, 30}, {0, 0}, {300, -30}, false},
        {"stage", "unknown-singer", false, {0, 0}, {0, 0}, {0, 0}, true},
        {"dojo", "dad", false, {0, 0}, {100, 0}, {400, 0}, true},
        {"limo", "dad", false, {0, 0}, {260, -220}, {400, 0}, true},
        {"mallEvil", "dad", false, {0, -80}, {320, 0}, {400, 80}, true},
        {"school", "senpai", false, {150, 360}, {200, 220}, {300, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " / " + c.player2 + (c.storyMode ? " / story" : ""));
        Scene scene({.stage = c.stage, .player2 = c.player2, .storyMode = c.storyMode});
        const auto& dad = *PlayState::dad;
        EXPECT_DOUBLE_EQ(dad.x, 100 + c.dadMove.x);
        EXPECT_DOUBLE_EQ(dad.y, 100 + c.dadMove.y);
        EXPECT_DOUBLE_EQ(PlayState::boyfriend->x, 770 + c.bfMove.x);
        EXPECT_DOUBLE_EQ(PlayState::boyfriend->y, 450 + c.bfMove.y);
        // Rows that start the camera at the opponent's midpoint take the centre of its hitbox; the
        // others move the start taken from the centre of its frame.
        const std::string player2 = c.player2;
        const bool atMidpoint = player2 == "senpai" || player2 == "spirit" || player2 == "dojo";
        const engine::Point mid = atMidpoint ? dad.getMidpoint() : dad.getGraphicMidpoint();
        EXPECT_DOUBLE_EQ(scene.camStart.x - mid.x, c.camFromMidpoint.x);
        EXPECT_DOUBLE_EQ(scene.camStart.y - mid.y, c.camFromMidpoint.y);
        // gf is hidden just in the two rows where the opponent is gf too.
        EXPECT_EQ(PlayState::gf->visible, c.gfVisible);
    }
}

TEST_F(StageTest, TheSpeakerOpponentZoomsTheCameraInOnlyInStoryMode) {
    for (bool story : {false, true}) {
        Scene scene({.stage = "stage", .player2 = "gf", .storyMode = story});
        // The zoom tween lasts one beat: 150 ms times 4, divided by 1000, is 0.6 s. The extra 0.01
        // s carries it past its end, so the zoom can be compared with the exact target.
        engine::G::tweens().update(Conductor::stepCrochet * 4 / 1000 + 0.01);
        EXPECT_DOUBLE_EQ(scene.screen->camGame->zoom, story ? 1.3 : 1);
        // Leaves no tween behind that could still act on this turn's camera in the next turn.
        engine::G::tweens().clear();
    }
}

TEST_F(StageTest, DojoLayerAndLessonSignFollowTheirTables) {
    struct Dojo {
        int step;
        const char* move;
    };
    // The table is asked directly, without a stage. Onions at 440 and idle at 456 show the guys
    // coming out and going back 16 steps later, as do 776 and 792.
    for (const Dojo& d : {Dojo{40, "onions"}, Dojo{116, "onions"}, Dojo{100, ""}, Dojo{440, "onions"},
                          Dojo{456, "idle"}, Dojo{776, "onions"}, Dojo{792, "idle"}, Dojo{1016, "idle"}}) {
        SCOPED_TRACE(d.step);
        // The beat is worked out from the step, so step 116 is asked together with beat 29.
        EXPECT_EQ(DojoParts::frontAt("Kick Punch", d.step, d.step / 4), d.move);
    }
    struct Lesson {
        const char* song;
        int beat;
        const char* animation;
    };
    // The rows stand on both sides of a change: at beat 23 the sign is still inactive, 24 and 27
    // show lesson1, and 28 is inactive again.
    for (const Lesson& l : {Lesson{"Kick Punch", 23, "inactive"}, Lesson{"Kick Punch", 24, "lesson1"},
                            Lesson{"Kick Punch", 27, "lesson1"}, Lesson{"Kick Punch", 28, "inactive"},
                            Lesson{"Drivers-Test", 156, "lesson4"}, Lesson{"Flea Market", 280, "lesson5"},
                            Lesson{"Flea Market", 287, "lesson5"}, Lesson{"Bopeebo", 24, ""}}) {
        SCOPED_TRACE(std::string(l.song) + " " + std::to_string(l.beat));
        EXPECT_EQ(Stage::lessonAt(l.song, l.beat), l.animation);
    }

    // On the stage itself the onion guys do come out.
    Scene dojo({.stage = "dojo", .song = "Kick Punch", .player2 = "dad"});
    // Step 40 is beat 10. It is the step that frontAt answered with onions above, now sent through
    // the stage's own beatHit.
    dojo.screen->curStep = 40;
    dojo.screen->curBeat = 10;
    dojo.stage->beatHit();
    EXPECT_EQ(dojo.parts<DojoParts>().dojoFront->animation.name(), "onions");
    dojo.beat(24);
    EXPECT_EQ(dojo.stage->lessons->animation.name(), "lesson1");
}

TEST_F(StageTest, BeatBopsDancesAndSongMoves) {
    Scene scene({.stage = "stage", .song = "Bopeebo"});
    PlayState& s = *scene.screen;
    // Scene makes only the game camera, but a bop zooms the HUD camera as well, so one has to
    // exist before the first beat.
    s.camHUD = std::make_shared<engine::Camera>();
    s.camZooming = true;
    // Beat 4 adds 0.015 to the game camera and 0.03 to the HUD. Beat 5 adds nothing, and as no
    // frame runs in between, the zoom stays at 1.015.
    scene.beat(4);
    EXPECT_DOUBLE_EQ(s.camGame->zoom, 1.015);
    EXPECT_DOUBLE_EQ(s.camHUD->zoom, 1.03);
    scene.beat(5);
    EXPECT_DOUBLE_EQ(s.camGame->zoom, 1.015);
    scene.beat(7);
    EXPECT_EQ(PlayState::boyfriend->animation.name(), "hey");

    // The milf bop stacks on the beat bop, and both stop at the zoom ceiling.
    s.curSong = "Milf";
    // Both zooms go back to 1 so the sums are easy to read: two bops give 1 + 0.015 + 0.015 =
    // 1.03, and for the HUD 1 + 0.03 + 0.03 = 1.06.
    s.camGame->zoom = 1;
    s.camHUD->zoom = 1;
    scene.beat(168);
    EXPECT_DOUBLE_EQ(s.camGame->zoom, 1.03);
    EXPECT_DOUBLE_EQ(s.camHUD->zoom, 1.06);
    s.camGame->zoom = 1.35;
    // 172 is a multiple of four like 168, so the unchanged 1.35 comes from the ceiling and not
    // from a beat without a bop.
    scene.beat(172);
    EXPECT_DOUBLE_EQ(s.camGame->zoom, 1.35);

    // gfSpeed 2: the speaker dances on even beats only.
    s.gfSpeed = 2;
    // Serves as a marker: if it is still playing after beat 9, the speaker did not dance on that
    // beat.
    PlayState::gf->playAnim("scared");
    scene.beat(9);
    EXPECT_EQ(PlayState::gf->animation.name(), "scared");
    scene.beat(10);
    // Just the prefix is compared, because either side of the sway may be next.
    EXPECT_TRUE(PlayState::gf->animation.name().starts_with("dance"));
}

TEST_F(StageTest, TrainWaitsForItsCooldownAndItsSoundThenPassesEightCars) {
    Scene scene({.stage = "philly"});
    PhillyParts& st = scene.parts<PhillyParts>();
    int firstTrainBeat = 0;
    // Ends on the very beat that starts the train, so the cooldown below is read before another
    // beat can change it. The limit of 200 keeps the loop finite if no roll succeeds.
    for (int beat = 1; beat <= 200 && !firstTrainBeat; ++beat) {
        scene.beat(beat);
        if (st.trainMoving) firstTrainBeat = beat;
    }
    ASSERT_GT(firstTrainBeat, 0);
    // Trains start on beats 4, 12, 20 and so on, and the cooldown rules out beat 4, so 12 is the
    // earliest.
    EXPECT_EQ(firstTrainBeat % 8, 4);
    EXPECT_GT(firstTrainBeat, 8);
    EXPECT_GE(st.trainCooldown, -4);
    EXPECT_LE(st.trainCooldown, 0);
    EXPECT_TRUE(st.trainSound->playing());

    // Before the sound reaches 4700 ms the train stays where it is.
    const double parked = st.phillyTrain->x;
    st.updateTrainPos(*scene.screen);
    EXPECT_DOUBLE_EQ(st.phillyTrain->x, parked);
    EXPECT_FALSE(st.startedMoving);

    // 4.8 s is 4800 ms, just past the 4700 ms mark, so the train may move from the next update on.
    engine::AudioOutput::device().advance(4.8);
    int wraps = 0;
    for (int i = 0; i < 1000 && st.trainMoving; ++i) {
        const int carsBefore = st.trainCars;
        scene.stage->update(1.0 / 24);
        // A drop in the count means one more car has passed. The count falls from 8 to 0 in eight
        // drops, and the reset at the end raises it to 8 again, which is not counted.
        if (st.trainCars < carsBefore) ++wraps;
    }
    EXPECT_FALSE(st.trainMoving);
    EXPECT_EQ(wraps, 8);
    EXPECT_EQ(st.trainCars, 8);
    // The train is parked again 200 pixels beyond the right edge of the view.
    EXPECT_DOUBLE_EQ(st.phillyTrain->x, engine::G::width + 200);
    EXPECT_EQ(PlayState::gf->animation.name(), "hairFall");
}

TEST_F(StageTest, PhillyWithoutDistractionsStillRollsForTheTrainButNeverStartsIt) {
    Scene scene({.stage = "philly", .distractions = false});
    // Seeded again after the scene is built, so that draws made while building it do not shift the
    // comparison below.
    engine::G::random().setSeed(99);
    for (int beat = 1; beat <= 64; ++beat) scene.beat(beat);
    const PhillyParts& st = scene.parts<PhillyParts>();
    EXPECT_FALSE(st.trainMoving);
    EXPECT_EQ(st.trainCooldown, 0);
    for (const auto& light : st.phillyCityLights->members) EXPECT_FALSE(light->visible);

    // One roll on each of the eight beats with beat mod 8 = 4, and no other draw.
    engine::Random expected(99);
    for (int i = 0; i < 8; ++i) expected.boolean(30);
    // The two generators give the same next number if they have made the same draws since seed 99,
    // so a missing or extra roll on a beat would show here.
    EXPECT_EQ(engine::G::random().integer(0, 1000000), expected.integer(0, 1000000));
}

TEST_F(StageTest, CarPassesAndIsReadyAgainTwoSecondsLater) {
    Scene scene({.stage = "limo"});
    LimoParts& st = scene.parts<LimoParts>();
    // The car's speed is worked out from the length of a frame, so that has to be set before the
    // first beat.
    engine::G::elapsed = 1.0 / 60;
    int beat = 1;
    for (; beat <= 500 && st.fastCarCanDrive; ++beat) scene.beat(beat);
    ASSERT_FALSE(st.fastCarCanDrive);
    const double speed = st.fastCar->velocity.x;
    // A draw from 170 to 220 is divided by the frame time and tripled: at 1/60 s that gives 30600
    // to 39600 pixels a second.
    EXPECT_GE(speed, 170 * 60 * 3);
    EXPECT_LE(speed, 220 * 60 * 3);
    EXPECT_EQ(st.grpLimoDancers->members[0]->animation.name().rfind("dance", 0), 0u);

    // 1.9 s is short of the two-second timer; the further 0.2 s makes 2.1 s and lets it fire.
    engine::G::timers().update(1.9);
    EXPECT_FALSE(st.fastCarCanDrive);
    engine::G::timers().update(0.2);
    EXPECT_TRUE(st.fastCarCanDrive);
    EXPECT_DOUBLE_EQ(st.fastCar->x, -12600);
    EXPECT_DOUBLE_EQ(st.fastCar->velocity.x, 0);
    // The height is drawn anew for the next pass, so only its range can be checked.
    EXPECT_GE(st.fastCar->y, 140);
    EXPECT_LE(st.fastCar->y, 250);

    // A frame that took no time gives no speed: the car waits for a later beat.
    engine::G::elapsed = 0;
    st.fastCarDrive();
    EXPECT_TRUE(st.fastCarCanDrive);
    EXPECT_DOUBLE_EQ(st.fastCar->velocity.x, 0);
}

TEST_F(StageTest, LightningNeedsItsSpacingOfBeats) {
    Scene scene({.stage = "halloween"});
    const SpookyParts& st = scene.parts<SpookyParts>();
    int previous = 0;
    int strikes = 0;
    for (int beat = 1; beat <= 400; ++beat) {
        // Read before the beat, because a strike draws a new spacing, and the strike has to be
        // judged by the one that was in force.
        const int spacing = st.lightningOffset;
        scene.beat(beat);
        if (st.lightningStrikeBeat != previous) {
            // The gap must be greater than the spacing: with the first spacing of 8 and no strike
            // yet, beat 9 is the earliest.
            EXPECT_GT(beat, previous + spacing);
            EXPECT_GE(st.lightningOffset, 8);
            EXPECT_LE(st.lightningOffset, 24);
            EXPECT_EQ(st.halloweenBG->animation.name(), "lightning");
            EXPECT_EQ(PlayState::boyfriend->animation.name(), "scared");
            previous = st.lightningStrikeBeat;
            ++strikes;
        }
    }
    // Makes sure the checks in the loop really ran, since they are skipped on beats without a
    // strike.
    EXPECT_GT(strikes, 3);

    Scene calm({.stage = "halloween", .distractions = false});
    for (int beat = 1; beat <= 400; ++beat) calm.beat(beat);
    EXPECT_EQ(calm.parts<SpookyParts>().lightningStrikeBeat, 0);
}

TEST_F(StageTest, StageFieldsAndEffectsAnswerByName) {
    // The names are declared before the first lookup, which finds fields and functions by them.
    PlayState::declareNames();
    Scene scene({.stage = "philly"});
    PlayState& s = *scene.screen;
    // The count belongs to philly's parts, yet it is read, and the cooldown below set, through the
    // screen object by name.
    EXPECT_EQ(engine::Reflection::get(s, "trainCars").asInt(), 8);
    EXPECT_TRUE(engine::Reflection::set(s, "trainCooldown", engine::Value(12)));
    EXPECT_EQ(scene.parts<PhillyParts>().trainCooldown, 12);
    engine::Reflection::call(s, "trainStart");
    EXPECT_TRUE(scene.parts<PhillyParts>().trainMoving);
}

} // namespace

TEST_F(StageTest, PartsOfAnotherStageReadAsTheirInitialValuesAndTakeNothingByName) {
    PlayState::declareNames();
    Scene scene({.stage = "stage"});
    PlayState& s = *scene.screen;
    struct Case {
        const char* name;
        engine::Value initial;
    };
    // This stage has none of these parts, so each name answers with a fixed starting value: eight
    // cars, a car that can drive, a spacing of 8, and null for the sprites.
    for (const Case& c : {Case{"isHalloween", false}, Case{"halloweenBG", nullptr}, Case{"lightningOffset", 8},
                          Case{"lightningStrikeBeat", 0}, Case{"fastCarCanDrive", true}, Case{"trainCars", 8},
                          Case{"trainMoving", false}, Case{"curLight", 0}, Case{"dojoFront", nullptr}}) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(engine::Reflection::get(s, c.name) == c.initial);
    }
    // Setting reports false and stores nothing, so a caller can tell that the name has no field
    // behind it on this stage.
    EXPECT_FALSE(engine::Reflection::set(s, "trainCooldown", engine::Value(12)));
    EXPECT_EQ(engine::Reflection::get(s, "trainCooldown").asInt(), 0);
    // The effects of other stages do nothing here: no train starts, no lightning scares anyone.
    engine::Reflection::call(s, "trainStart");
    EXPECT_FALSE(engine::Reflection::get(s, "trainMoving").asBool());
    engine::Reflection::call(s, "lightningStrikeShit");
    EXPECT_NE(PlayState::boyfriend->animation.name(), "scared");
    EXPECT_EQ(engine::Reflection::get(s, "lightningStrikeBeat").asInt(), 0);
}
