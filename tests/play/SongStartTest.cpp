/*
 * Runs the song screen frame by frame and checks what it builds from a chart, how its clock,
 * camera and sounds move, and which members it answers by name. Most tests put a chart in
 * PlayState::SONG and set the options before the runner's first step, because that step builds the
 * screen and its notes. The tests then read the result from runner.screen(), from the statics of
 * PlayState and Conductor, and from the global sound object. That state outlives a runner, so
 * tests that loop over cases with different options reset the context before each pass.
 */
#include "SongFixture.h"
#include "characters/Boyfriend.h"
#include "characters/WiggleEffect.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/MainMenuState.h"
#include "play/Note.h"
#include "play/Song.h"

#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundBuffer.h"
#include "engine/media/SoundFrontEnd.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using SongStart = SongFixture;

TEST_F(SongStart, ChartBecomesSortedNotesWithSidesLanesAndSustainPieces) {
    PlayState::SONG = fixtureChart();
    // Lane 6 in the player's section belongs to the opponent, in lane 6 - 4 = 2. Its time is 100 -
    // 150 = -50, which is held at 0. It is added after the later notes, so it must also be sorted
    // to the front.
    PlayState::SONG->notes[0].sectionNotes.push_back(entry(100, 6)); // becomes 0 with the offset below
    setOption("offset", engine::Dynamic(-150));
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();

    struct Expected {
        double time;
        int lane;
        bool player;
        bool piece;
    };
    // Times are chart times less 150: the head at 2500 gives 2350, and its pieces at 2625 and 2750
    // give 2475 and 2600. Lanes 4 and up switch sides, so lane 5 in the player's section is the
    // opponent's lane 1, and lane 4 in the opponent's section is the player's lane 0.
    const std::vector<Expected> expected = {
        {0, 2, false, false},   {850, 0, true, false},   {1350, 3, true, false},
        {1850, 1, true, false}, {2350, 2, true, false},  {2475, 2, true, true},
        {2600, 2, true, true},  {3150, 1, false, false}, {3450, 0, true, false},
    };
    const auto notes = allNotes(screen);
    // Asserted, not expected, because the loop and the fixed indexes below would read past the end
    // of a shorter list.
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(notes[i]->strumTime, expected[i].time);
        EXPECT_EQ(notes[i]->noteData, expected[i].lane);
        EXPECT_EQ(notes[i]->mustPress, expected[i].player);
        EXPECT_EQ(notes[i]->isSustainNote, expected[i].piece);
    }
    EXPECT_EQ(notes[5]->prevNote, notes[4]) << "the first piece follows its head";
    EXPECT_EQ(notes[6]->prevNote, notes[5]);
    // Player notes sit in the right half: their lane's x plus half the screen.
    Note opponentLeft(0, 0);
    EXPECT_DOUBLE_EQ(notes[1]->x, opponentLeft.x + 640);
    // An opponent note keeps the x its lane gives it, without the half screen added.
    EXPECT_DOUBLE_EQ(notes[0]->x, Note(0, 2).x);
    // allNotes sorts its own copy, so the order of the screen's waiting list has to be checked on
    // that list itself.
    for (std::size_t i = 1; i < screen.unspawnNotes.size(); ++i)
        EXPECT_LE(screen.unspawnNotes[i - 1]->strumTime, screen.unspawnNotes[i]->strumTime);
    EXPECT_TRUE(screen.generatedMusic);
    EXPECT_EQ(screen.curSong, "Tutorial");
}

TEST_F(SongStart, SustainPiecesJoinTheirNoteInBothScrollDirections) {
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "downscroll" : "upscroll");
        // The fixture resets the context once for each test, but this loop plays two songs in one
        // test, so the second pass needs its own reset.
        resetContext();
        setOption("downscroll", engine::Dynamic(down));
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        // At 2000 the pieces at 2625 and 2750 are on screen but not yet due. The distance for the
        // first is 0.45 * (2000 - 2625) = -281.25, which puts it below the receptor in upscroll
        // and above it in downscroll.
        runner.runUntil(2000);
        PlayState& screen = *runner.screen();
        int pieces = 0, joinedCaps = 0;
        for (const auto& note : screen.notes->members) {
            // The group can hold empty slots and notes that no longer exist; neither has a
            // position worth checking.
            if (!note || !note->exists || !note->isSustainNote) continue;
            ++pieces;
            const engine::Sprite& receptor =
                *PlayState::playerStrums->members[static_cast<std::size_t>(note->noteData)];
            const double distance = 0.45 * (Conductor::songPosition - note->strumTime);
            const bool end = note->animation.name().ends_with("end") && note->prevNote;
            // Down the screen in downscroll (by the piece before an end cap), up in upscroll.
            double expected = down ? receptor.y + distance + (end ? note->prevNote->height : note->height / 2)
                                   : receptor.y - distance - note->height / 2;
            // A cap directly behind the head has no body to join, so the joining rule applies just
            // when the note before it is a piece too.
            if (!down && end && note->prevNote->isSustainNote) {
                // In upscroll the end cap starts no lower than the stretched body's bottom edge.
                const Note& body = *note->prevNote;
                // The body's top is worked out from the clock, not read from body.y, so a
                // misplaced body fails here and does not shift the expected place of its cap.
                const double bodyTop = receptor.y - 0.45 * (Conductor::songPosition - body.strumTime) - body.height / 2;
                EXPECT_NEAR(body.y, bodyTop, 1e-9);
                // Smaller y is higher on the screen: the cap keeps its own place unless that would
                // start below the body's bottom edge, and is then pulled up to it.
                expected = std::min(expected, bodyTop + body.height);
                EXPECT_LE(note->y, body.y + body.height + 1e-9) << "no gap between the body and its end cap";
                ++joinedCaps;
            }
            EXPECT_NEAR(note->y, expected, 1e-9) << note->strumTime;
        }
        if (!down) {
            EXPECT_EQ(joinedCaps, 1) << "the fixture's hold ends in a cap after a body";
        }
        // Without this count the loop would also pass if no piece had been on screen.
        EXPECT_EQ(pieces, 2);
    }
}

TEST_F(SongStart, EveryBeatAdvancesTheWaveEffectByTheBeatLength) {
    PlayState::SONG = fixtureChart(); // 120 beats a minute: 500 ms a beat
    SongRunner runner;
    // 900 lies between the beats at 500 and 1000. The run to 1100 therefore crosses one beat and
    // the run to 2100 crosses three (1000, 1500, 2000), and taking the difference from here leaves
    // out whatever was added earlier.
    runner.runUntil(900);
    PlayState& screen = *runner.screen();
    const double before = screen.wiggleShit->shader()->getFloat("uTime");
    runner.runUntil(1100);
    EXPECT_DOUBLE_EQ(screen.wiggleShit->shader()->getFloat("uTime") - before, 500) << "one beat";
    runner.runUntil(2100);
    EXPECT_DOUBLE_EQ(screen.wiggleShit->shader()->getFloat("uTime") - before, 1500) << "three beats";
}

TEST_F(SongStart, TheSchoolCameraFramesEachSingerAtTheCentreOfItsHitbox) {
    PlayState::SONG = Song::loadFromJson("senpai", "senpai");
    ASSERT_TRUE(PlayState::SONG);
    PlayState::storyWeek = 6;
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();
    const engine::Point dadMid = PlayState::dad->getMidpoint();
    EXPECT_DOUBLE_EQ(screen.camFollow->x, dadMid.x + 300) << "the start: senpai's midpoint + (300, 0)";
    EXPECT_DOUBLE_EQ(screen.camFollow->y, dadMid.y);
    bool sawOpponent = false, sawPlayer = false;
    // The limit is 4800 frames, forty seconds at 120 frames a second. The loop ends sooner once
    // both kinds of section have been seen, or when the runner stops.
    for (int frame = 0; frame < 120 * 40 && runner.step() && !(sawOpponent && sawPlayer); ++frame) {
        // Sections are taken as 16 steps long, so step 40 falls in section 2.
        const auto index = static_cast<std::size_t>(screen.curStep / 16);
        // The camera targets below hold once the song runs inside its chart; during the count-down
        // the start position checked above applies.
        if (screen.startingSong || screen.curStep < 0 || index >= PlayState::SONG->notes.size()) continue;
        const SectionData* section = &PlayState::SONG->notes[index];
        const engine::Point dad = PlayState::dad->getMidpoint();
        const engine::Point bf = PlayState::boyfriend->getMidpoint();
        if (section->mustHitSection) {
            sawPlayer = true;
            EXPECT_DOUBLE_EQ(screen.camFollow->x, bf.x - 200);
            EXPECT_DOUBLE_EQ(screen.camFollow->y, bf.y - 200);
        } else {
            sawOpponent = true;
            EXPECT_DOUBLE_EQ(screen.camFollow->x, dad.x - 100);
            EXPECT_DOUBLE_EQ(screen.camFollow->y, dad.y - 430);
        }
    }
    // The checks in the loop are conditional, so these two make sure that each branch ran at least
    // once.
    EXPECT_TRUE(sawOpponent);
    EXPECT_TRUE(sawPlayer);
}

TEST_F(SongStart, SustainsEndAtTheEndOfTheInstrumental) {
    // The tutorial's instrumental is far shorter than either sustain; 1e308 is past any int too.
    const double songEnd = engine::Sound::lengthOf(Paths::inst("Tutorial"));
    // Both sustains must start before the end of the song. Otherwise the differences below would
    // be negative, and a negative value cannot be cast to size_t.
    ASSERT_GT(songEnd, 4000);
    PlayState::SONG = fixtureChart();
    // These replace the single note of the section: a player hold at 3600 and an opponent hold at
    // 4000, both in milliseconds and both running far past the song.
    PlayState::SONG->notes[1].sectionNotes = {entry(3600, 4, 3e9), entry(4000, 5, 1e308)};
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();

    const double step = 125;
    // The 2 are the pieces of the fixture's own hold at 2500. The others are the whole steps that
    // fit before the song ends: with an end at 10000 they would be floor(51.2) = 51 and 48, so 101
    // pieces in all.
    const std::size_t pieces = 2 + static_cast<std::size_t>(std::floor((songEnd - 3600) / step)) +
        static_cast<std::size_t>(std::floor((songEnd - 4000) / step));
    const auto notes = allNotes(screen);
    // The 7 are the note heads: five in the first section and the two long holds.
    EXPECT_EQ(notes.size(), 7 + pieces);
    for (const auto& note : notes) {
        EXPECT_LE(note->strumTime, songEnd);
        // Cutting the pieces is not enough: the length kept on the head must be shortened as well.
        EXPECT_LE(note->strumTime + note->sustainLength, songEnd);
    }
}

TEST_F(SongStart, CountdownTicksOnEveryBeatWithItsSoundsThenTheSongStartsAtZero) {
    PlayState::SONG = fixtureChart();
    std::vector<std::pair<std::string, double>> sounds;
    // Added before the runner exists, so that the first tick is caught. Each sound is stored with
    // the clock position at which it was asked for.
    PlayState::soundPlayed.add([&sounds](const std::string& id) { sounds.emplace_back(id, Conductor::songPosition); });
    SongRunner runner;
    double lastBefore = -1e9;
    double firstAfter = 0;
    bool started = false;
    // Brackets the start of the song: lastBefore ends as the position of the last count-down
    // frame, and firstAfter is taken once, on the first frame with songStarted set.
    runner.onFrame = [&](PlayState& screen) {
        if (!screen.songStarted)
            lastBefore = Conductor::songPosition;
        else if (!started) {
            started = true;
            firstAfter = Conductor::songPosition;
        }
    };
    runner.step();
    EXPECT_TRUE(runner.screen()->startedCountdown);
    EXPECT_EQ(runner.screen()->playerStrums->length(), 4u);
    EXPECT_EQ(PlayState::strumLineNotes->length(), 8u);
    runner.runUntil(100);

    // The run goes on to 100, past the fifth beat at 0, so exactly four sounds also means that the
    // start of the song adds none.
    ASSERT_EQ(sounds.size(), 4u);
    const char* names[] = {"intro3", "intro2", "intro1", "introGo"};
    // With a beat of 500 ms the ticks are due at -2000, -1500, -1000 and -500. The tolerance of
    // 8.4 ms is just over one frame at 120 frames a second (8.33 ms).
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(sounds[i].first, Paths::sound(names[i]));
        // The clock starts five beats early; tick n comes n beats later (within a frame).
        EXPECT_NEAR(sounds[i].second, -2500 + 500.0 * static_cast<double>(i + 1), 8.4);
    }
    ASSERT_TRUE(started);
    EXPECT_LT(lastBefore, 0);
    EXPECT_GE(firstAfter, 0) << "the song starts on the first frame at position 0 or later";
    EXPECT_LT(firstAfter, 8.4);
    ASSERT_TRUE(engine::G::sound().music);
    EXPECT_TRUE(engine::G::sound().music->playing());
}

TEST_F(SongStart, NothingIsDecodedFromTheCountdownOnWhetherNotesAreHitOrMissed) {
    // Bot play hits every player note (rating and digit pop-ups, timing texts); without it and
    // without keys every player note is missed (miss sounds). Normal and pixel stages alike.
    struct Case {
        bool botplay;
        const char* stage;
        const char* noteStyle;
    };
    for (const Case c :
         {Case{true, "stage", "normal"}, Case{false, "stage", "normal"}, Case{true, "school", "pixel"}}) {
        SCOPED_TRACE(std::string(c.botplay ? "bot play on " : "no keys on ") + c.stage);
        resetContext();
        setOption("botplay", c.botplay);
        auto chart = fixtureChart();
        chart->stage = c.stage;
        chart->noteStyle = c.noteStyle;
        PlayState::SONG = chart;
        int missSounds = 0; // started by the sound front end, not only asked for
        // The listener refers to missSounds, which ends with this pass, while the sound front end
        // lives on. It is therefore removed by its id before the pass is over.
        const auto listener = engine::G::sound().played.add(
            [&](const std::string& id) { missSounds += id.find("/missnote") != std::string::npos; });
        SongRunner runner;
        runner.step();
        // Counted after the first step, so files decoded while the screen is built are allowed;
        // from here to the end of the run neither count may rise.
        const int images = engine::Graphic::filesDecoded();
        const int sounds = engine::SoundBuffer::filesDecoded();
        // 4000 is past the last player note at 3600, with time left for it to be counted as
        // missed.
        runner.runUntil(4000);
        engine::G::sound().played.remove(listener);
        // Bot play must miss nothing, and a run without keys must have no combo. The next check
        // asks for a score or for misses, so a run in which no note was judged fails.
        EXPECT_EQ(c.botplay ? PlayState::misses : runner.screen()->judgement.combo, 0);
        EXPECT_GT(c.botplay ? runner.screen()->judgement.songScore : PlayState::misses, 0);
        EXPECT_EQ(missSounds, c.botplay ? 0 : PlayState::misses);
        EXPECT_EQ(engine::Graphic::filesDecoded(), images);
        EXPECT_EQ(engine::SoundBuffer::filesDecoded(), sounds);
    }
}

TEST_F(SongStart, VocalsAndClockFollowTheInstrumentalOnlyBeyondTwentyMilliseconds) {
    struct Case {
        double lead;
        bool resyncs;
    };
    // One lead on each side of the 20 ms limit: 25 must be corrected and 15 must be left alone.
    for (const Case c : {Case{25, true}, Case{15, false}}) {
        SCOPED_TRACE(c.lead);
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        // The music has to be playing before its time can be moved, so the run first goes past the
        // count-down.
        runner.runUntil(300);
        PlayState& screen = *runner.screen();
        engine::Sound& music = *engine::G::sound().music;
        music.setTime(Conductor::songPosition + c.lead);
        // Runs on to the next step change, at most 125 ms away, and compares there. A corrected
        // drift need not be exactly 0, while an uncorrected one stays close to the lead it was
        // given.
        const int step = screen.curStep;
        while (screen.curStep == step) ASSERT_TRUE(runner.step());
        const double drift = music.time() - Conductor::songPosition;
        if (c.resyncs)
            EXPECT_LT(std::abs(drift), 10);
        else
            EXPECT_NEAR(drift, c.lead, 2);
    }
}

// An output that is heard a buffer after it mixes (a sound card): the clock waits for the song to
// be heard and then keeps with it, where it used to run that buffer and the wait for the card
// ahead until the first resync.
TEST_F(SongStart, TheClockKeepsWithTheHeardSongFromItsFirstFrame) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.step();
    // Switched on during the count-down, before the song starts. A buffer of 1024 samples at 44100
    // Hz lasts about 23 ms, more than the 8.4 ms allowed below.
    engine::AudioOutput::useNullDevice(44100, 1024);
    double worst = 0;
    int frames = 0;
    runner.onFrame = [&](PlayState& screen) {
        // Count-down frames return before the counter is raised, so the 120 frames measured are
        // the first ones of the song, about a second.
        if (!screen.songStarted || ++frames > 120) return;
        worst = std::max(worst, std::abs(Conductor::songPosition - engine::G::sound().music->time()));
    };
    runner.runUntil(1000);
    // worst starts at 0 and would pass unmeasured, so enough frames must have been compared.
    ASSERT_GT(frames, 100);
    EXPECT_LT(worst, 8.4) << "off by no more than the part of a frame the count-down ran past 0";
}

TEST_F(SongStart, WithoutAChartTheTutorialPlaysOrWithoutThatTooTheMainMenuOpens) {
    {
        // SONG is left unset here. The block ends this runner before the second part starts its
        // own.
        SongRunner runner;
        runner.step();
        ASSERT_TRUE(runner.screen());
        EXPECT_EQ(runner.screen()->curSong, "Tutorial") << "the tutorial chart from its own folder";
        // The fixture's chart makes eight notes, pieces included, so more than ten cannot come
        // from it.
        EXPECT_GT(runner.screen()->unspawnNotes.size(), 10u);
    }
    // Cleared again so that the second screen starts without a chart as well.
    PlayState::SONG.reset();
    const std::filesystem::path repository = std::filesystem::current_path();
    const std::filesystem::path empty = store / "no-assets";
    std::filesystem::create_directories(empty);
    // The working directory belongs to the whole process and the assets are found relative to it.
    // It is set back before the checks, so later tests find their files whatever the result here.
    std::filesystem::current_path(empty);
    traces.clear();
    SongRunner runner;
    runner.run(3);
    std::filesystem::current_path(repository);
    EXPECT_TRUE(std::dynamic_pointer_cast<MainMenuState>(runner.leftTo()));
    EXPECT_TRUE(tracedContaining("no chart could be read"));
}

TEST_F(SongStart, CameraLerpStaysFiniteBeforeAnyFrameRateIsMeasured) {
    // The factor is 0.04 * 30 / rate: 0.02 at 60. Rates of 0 and 0.5 are both taken as 120, giving
    // 0.01; used as they are, 0 would divide by zero and 0.5 would give 2.4.
    EXPECT_DOUBLE_EQ(PlayState::cameraLerp(0), 0.04 * 30 / 120);
    EXPECT_DOUBLE_EQ(PlayState::cameraLerp(60), 0.02);
    EXPECT_DOUBLE_EQ(PlayState::cameraLerp(0.5), 0.04 * 30 / 120);
}

TEST_F(SongStart, ScreenAnswersItsFieldsAndOperationsByName) {
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();
    screen.judgement.health = 1.25;
    // The value is written to the judgement object but read as a member of the screen, so the name
    // must lead to the same number.
    EXPECT_DOUBLE_EQ(engine::Reflection::get(screen, "health").asFloat(), 1.25);
    EXPECT_TRUE(engine::Reflection::set(screen, "executeModchart", engine::Value(true)));
    EXPECT_TRUE(screen.executeModchart);
    EXPECT_TRUE(engine::Reflection::get(screen, "noSuchMember").isNull());
    EXPECT_EQ(engine::Reflection::get(screen, "curStage").asString(), "stage");
    // An integer is given to a member that reads back as a floating-point number, and the static
    // is reached through an instance.
    EXPECT_TRUE(engine::Reflection::set(screen, "songOffset", engine::Value(3)));
    EXPECT_DOUBLE_EQ(PlayState::songOffset, 3);
    EXPECT_TRUE(engine::Reflection::call(screen, "NearlyEquals", {engine::Value(10.0), engine::Value(19.9)}).asBool());
    // This pair is 9.92 apart as written, but rounded to one decimal it is 10.0 and 20.0, a full
    // ten apart. The pair above stays 9.9 apart either way.
    EXPECT_FALSE(
        engine::Reflection::call(screen, "NearlyEquals", {engine::Value(10.04), engine::Value(19.96)}).asBool());
    auto restarted = engine::Reflection::createLike(screen);
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayState>(restarted)) << "restart makes a new screen of the class";
}

TEST_F(SongStart, ScreenAnswersItsObjectsOperationsAndStaticsByName) {
    using engine::Reflection;
    using engine::Value;
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.step();
    PlayState& screen = *runner.screen();

    for (const char* name : {"camHUD", "camGame", "strumLine", "notes", "iconP1", "iconP2", "scoreTxt", "healthBar",
                             "healthBarBG", "camFollow", "wiggleShit", "lessons", "tolvanEngineWatermark"})
        EXPECT_TRUE(Reflection::get(screen, name).isObject()) << name;
    // Compares the pointers: the name must give the screen's own camera, not another object of the
    // same kind.
    EXPECT_EQ(Reflection::get(screen, "camHUD").asBasic(), screen.camHUD);
    EXPECT_TRUE(Reflection::get(screen, "dialogue").isList());
    EXPECT_TRUE(Reflection::has(screen, "funneEffect"));

    for (const char* name :
         {"boyfriend", "dad", "gf", "strumLineNotes", "playerStrums", "cpuStrums", "SONG", "instance"})
        EXPECT_TRUE(Reflection::getStatic("PlayState", name).isObject()) << name;
    EXPECT_EQ(Reflection::getStatic("PlayState", "boyfriend").asBasic(), PlayState::boyfriend);
    EXPECT_EQ(Reflection::getStatic("PlayState", "noteBools").asList().size(), 4u);
    // The count and both end names fix the list of statics and its order, so adding, removing or
    // moving one means changing these lines.
    EXPECT_EQ(Reflection::staticNames("PlayState").size(), 36u);
    EXPECT_EQ(Reflection::staticNames("PlayState").front(), "instance");
    EXPECT_EQ(Reflection::staticNames("PlayState").back(), "songRate");

    const std::vector<std::string> members = Reflection::memberNames("PlayState");
    // Guards the indexed read of members[1] below.
    ASSERT_GE(members.size(), 3u);
    EXPECT_EQ(members.front(), "halloweenLevel");
    EXPECT_EQ(members[1], "songLength");
    EXPECT_EQ(members.back(), "curLight");
    for (const char* name : {"addObject", "removeObject", "schoolIntro", "sortByShit", "openSubState", "popUpScore",
                             "getKeyPresses", "noteCheck", "goodNoteHit"})
        EXPECT_TRUE(Reflection::hasMethod(screen, name)) << name;

    auto sprite = std::make_shared<engine::Sprite>();
    Reflection::call(screen, "addObject", {Value(sprite)});
    // The list is searched for the very pointer that was passed in, so a copy of the sprite would
    // not be found.
    EXPECT_NE(std::find(screen.members.begin(), screen.members.end(), sprite), screen.members.end());
    Reflection::call(screen, "removeObject", {Value(sprite)});
    EXPECT_EQ(std::find(screen.members.begin(), screen.members.end(), sprite), screen.members.end());
    EXPECT_EQ(Reflection::call(screen, "getKeyPresses", {Value(screen.unspawnNotes.front())}).asInt(), 0);
}

} // namespace
