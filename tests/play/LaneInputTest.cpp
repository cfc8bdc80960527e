/*
 * Plays the fixture chart through a SongRunner, with scripted keys, bot play or a loaded replay,
 * and compares the judgement totals with worked-out numbers. The runs share static state: options,
 * PlayState::SONG, rep and loadRep are set first, and the runner created after them picks them up.
 * The replay tests go round in a circle: one run is taken to the end of its song so that it writes
 * a file, the file is loaded, and a second run must reproduce its hits. Those tests delete the
 * file they wrote, because they find it by comparing the folder with an earlier listing.
 */
#include "SongFixture.h"
#include "frame/Conductor.h"
#include "play/EtternaFunctions.h"
#include "play/PlayOptions.h"
#include "play/Replay.h"

#include "engine/media/Files.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

using LaneInput = SongFixture;

// At 100 frames a second the clock moves in whole 10 ms steps from the song start, so a key
// pressed 5 ms after a note is seen on the frame 10 ms after it.
constexpr double frameRate = 100;

// Times are in milliseconds. The release matters as much as the press, since a lane that stays
// down goes on taking held pieces: tap(2565, 2, 340) keeps lane 2 down until 2905, past the piece
// at 2750.
std::vector<SongRunner::KeyEvent> tap(double time, int lane, double hold = 50) {
    return {{time, lane, true}, {time + hold, lane, false}};
}

// The fixture chart played by hand: left hit 10 ms late (sick), right left to pass (a miss),
// down 40 ms late (sick), up 70 ms late (good) held through both pieces, a press of right
// with no note near (a ghost press), and the last left 110 ms late (bad).
std::vector<SongRunner::KeyEvent> script() {
    std::vector<SongRunner::KeyEvent> keys;
    // Each tap ends before the next one starts (1055 before 2035, 2905 before 3005), so joining
    // them in this order keeps the key list sorted by time.
    for (const auto& part : {tap(1005, 0), tap(2035, 1), tap(2565, 2, 340), tap(3005, 3), tap(3705, 0)})
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// With the ghost option on, the stray press at 3005 costs nothing. With it off, that press costs
// 10 points, 0.04 health, one more miss and one more played note (8 instead of 7), and it breaks
// the combo, so the hit on the note at 3600 alone makes the final combo 1 instead of 3.
TEST_F(LaneInput, ScriptedRunScoresHitsMissAndGhostPressInBothAccuracyModes) {
    struct Case {
        bool ghost;
        int accuracyMod;
        int score;
        int misses;
        int combo;
        double health;
        double accuracy;
    };
    // The first arguments are the delays of the four hit heads as the 10 ms frames see them: the
    // press at 1005 is judged at 1010, which is 10 ms after the note at 1000.
    const double wife = EtternaFunctions::wife3(10, 1) + EtternaFunctions::wife3(40, 1) +
        EtternaFunctions::wife3(70, 1) + EtternaFunctions::wife3(110, 1);
    // Accuracy mode 0 divides fixed credits by the notes played: 5.25 of 7 is 75 percent, 5.25 of
    // 8 is 65.625. Mode 1 takes the wife sum, adds 1 for each of the two held pieces, subtracts 1
    // for each miss and stops at 0.
    const Case cases[] = {
        {true, 0, 890, 1, 3, 1.065, 5.25 / 7 * 100},
        {false, 0, 880, 2, 1, 1.025, 5.25 / 8 * 100},
        {true, 1, 890, 1, 3, 1.065, std::max(0.0, (wife + 2 - 1) / 7 * 100)},
        {false, 1, 880, 2, 1, 1.025, std::max(0.0, (wife + 2 - 2) / 8 * 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ghost " << c.ghost << ", accuracy mode " << c.accuracyMod);
        resetContext();
        setOption("ghost", engine::Dynamic(c.ghost));
        setOption("accuracyMod", engine::Dynamic(c.accuracyMod));
        PlayState::SONG = fixtureChart();
        SongRunner runner(frameRate);
        runner.keys = script();
        runner.runUntil(4000);
        const SongRunner::Summary s = runner.summary();
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(s.misses, c.misses);
        EXPECT_EQ(s.combo, c.combo) << "a miss starts the combo again";
        EXPECT_EQ(s.sicks, 2);
        EXPECT_EQ(s.goods, 1);
        EXPECT_EQ(s.bads, 1);
        EXPECT_NEAR(s.health, c.health, 1e-9);
        EXPECT_NEAR(s.accuracy, c.accuracy, 1e-6);
        // The note at 1500 is absent because it was missed. 2625 stands before 2500 because the
        // press at 2565 is seen on the frame at 2570, when the piece is 55 ms ahead and already
        // within reach of the held lane.
        EXPECT_EQ(runner.screen()->judgement.saveNotes, (std::vector<double>{1000, 2000, 2625, 2500, 2750, 3600}))
            << "every player hit is kept for the replay; a held piece is taken before a press";
        // Nothing is left on screen or waiting to spawn, so no later judgement could still change
        // the totals above.
        EXPECT_TRUE(runner.screen()->notes->countLiving() == 0 && runner.screen()->unspawnNotes.empty());
    }
}

TEST_F(LaneInput, BotPlayHitsEveryPlayerNote) {
    setOption("botplay", engine::Dynamic(true));
    PlayState::SONG = fixtureChart();
    SongRunner runner;
    runner.runUntil(4000);
    const SongRunner::Summary s = runner.summary();
    EXPECT_EQ(s.notesHit, 5);
    EXPECT_EQ(s.misses, 0);
    EXPECT_EQ(s.combo, 5);
    EXPECT_EQ(s.goods, 5) << "bot play always rates good";
    // Held pieces count as played but add nothing to the combo or to notesHit, which is why those
    // stay at 5.
    EXPECT_EQ(runner.screen()->judgement.totalPlayed, 7) << "five heads and two pieces";
}

// Plays the current song to its end: the instrumental is moved close to its end once the last
// note is gone, so its completion ends the song.
void finishSong(SongRunner& runner) {
    // An ASSERT that fails here returns from this helper alone, so callers check songEnded
    // themselves where they depend on it.
    runner.runUntil(4000);
    ASSERT_TRUE(runner.screen() && engine::G::sound().music);
    engine::Sound& music = *engine::G::sound().music;
    music.setTime(music.length() - 30);
    runner.run(200);
}

// The three presses fall on one frame, so the order has to come from the note times. The gaps are
// fractions: 1000.6 - 1000.1 is 0.5, which becomes 0 as an integer, so a comparison that drops
// fractions would see equal notes and could leave them in chart order.
TEST_F(LaneInput, NotesPressedTogetherAreJudgedInTheOrderOfTheirTimesEvenUnderAMillisecondApart) {
    auto chart = fixtureChart();
    chart->notes[0].sectionNotes = {entry(1000.6, 0), entry(1000.1, 1), entry(1000.35, 2)};
    PlayState::SONG = chart;
    SongRunner runner(frameRate);
    runner.keys = {{1005, 0, true},  {1005, 1, true},  {1005, 2, true},
                   {1050, 0, false}, {1050, 1, false}, {1050, 2, false}};
    runner.runUntil(1200);
    EXPECT_EQ(runner.screen()->judgement.saveNotes, (std::vector<double>{1000.1, 1000.35, 1000.6}));
}

TEST_F(LaneInput, RunWritesOneReplayThatPlaysBackExactlyItsNotesAndKeepsTheOptions) {
    setOption("scrollSpeed", engine::Dynamic(2.5));
    setOption("downscroll", engine::Dynamic(false));
    const std::set<std::filesystem::path>& before = replaysBefore;
    PlayState::SONG = fixtureChart();
    {
        SongRunner runner(frameRate);
        // Only the first three notes are hit; the rest pass.
        for (const auto& part : {tap(1005, 0), tap(1505, 3), tap(2035, 1)})
            runner.keys.insert(runner.keys.end(), part.begin(), part.end());
        // The song must reach its real end, since the replay file is looked for right after this
        // run.
        finishSong(runner);
        ASSERT_TRUE(runner.summary().songEnded);
    }
    std::vector<std::filesystem::path> written;
    for (const auto& file : replayFiles())
        if (!before.count(file)) written.push_back(file);
    ASSERT_EQ(written.size(), 1u) << "one replay per finished song";

    // Taken before the context is reset, to compare the botplay option with its value after the
    // playback.
    const engine::Dynamic optionsBefore = engine::G::save().data;
    resetContext();
    PlayState::rep = Replay::LoadReplay(written[0].filename().string());
    PlayState::loadRep = true;
    PlayState::SONG = fixtureChart();
    EXPECT_EQ(PlayState::rep->replay.songNotes, (std::vector<double>{1000, 1500, 2000}));
    EXPECT_EQ(PlayState::rep->replay.noteSpeed, 2.5);
    {
        SongRunner runner(frameRate);
        bool sawReplaySettings = false;
        runner.onFrame = [&](PlayState&) {
            // Once true, the flag stays true, so it is enough that one frame saw the replay's
            // settings. They are read through PlayOptions, while the next check looks at the save
            // underneath.
            sawReplaySettings = sawReplaySettings ||
                (PlayOptions::botplay() && PlayOptions::scrollSpeed() == PlayState::rep->replay.noteSpeed);
            EXPECT_FALSE(engine::G::save().data.get("botplay").asBool()) << "the save itself never changes";
        };
        runner.runUntil(4000);
        const SongRunner::Summary s = runner.summary();
        EXPECT_EQ(s.notesHit, 3);
        // The recording hit 1000, 1500 and 2000, which leaves the head at 2500, its pieces at 2625
        // and 2750, and the note at 3600.
        EXPECT_EQ(s.misses, 4) << "the head, pieces and note the replay did not hit pass";
        // Flushes while the replay's settings are in force; the checks after the run expect the
        // player's own values in the save.
        engine::G::save().flush();
        finishSong(runner);
        EXPECT_TRUE(runner.summary().songEnded);
        EXPECT_TRUE(sawReplaySettings);
    }
    EXPECT_FALSE(PlayState::loadRep) << "the song after a replay played to its end is the player's own";
    // The test's own file goes first, so the folder equals the earlier listing just when the
    // playback added nothing.
    std::filesystem::remove(written[0]);
    EXPECT_EQ(replayFiles(), before) << "playing a replay back writes none";
    EXPECT_FALSE(ReplayOptions::active());
    EXPECT_EQ(engine::G::save().data.get("scrollSpeed").asNumber(), 2.5);
    EXPECT_FALSE(PlayOptions::botplay());
    EXPECT_EQ(engine::G::save().data.get("botplay").asBool(), optionsBefore.get("botplay").asBool());
}

// A replay plays back the hits it recorded whatever note offset is set now: the notes are placed
// with the offset of the recording (notes it put at 0 included), and a replay written before the
// offset was recorded counts as recorded at 0.
TEST_F(LaneInput, AReplayPlaysBackItsHitsAtAnyOffsetSetNow) {
    struct Case {
        double recordedAt, playedAt;
        bool withoutOffsetMember;
    };
    // At -1200 the note at 1000 would land at -200 and is put at 0 instead, so its recorded time
    // no longer tells where the chart had it. The offset 0.1 makes the note times fractional.
    const Case cases[] = {{0, 0.1, false}, {0, -25, false}, {-1200, 0, false}, {40, 0.1, false}, {0, 0.1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("recorded at " + std::to_string(c.recordedAt) + ", played at " + std::to_string(c.playedAt) +
                     (c.withoutOffsetMember ? ", file without the member" : ""));
        const std::set<std::filesystem::path> before = replayFiles();
        resetContext();
        setOption("botplay", true);
        setOption("offset", c.recordedAt);
        PlayState::SONG = fixtureChart();
        int recordedHits = 0;
        {
            SongRunner runner(frameRate);
            finishSong(runner);
            ASSERT_TRUE(runner.summary().songEnded);
            recordedHits = runner.summary().notesHit;
        }
        ASSERT_EQ(recordedHits, 5) << "every player note";
        std::vector<std::filesystem::path> written;
        for (const auto& file : replayFiles())
            if (!before.count(file)) written.push_back(file);
        ASSERT_EQ(written.size(), 1u);
        // Cuts from the comma before the member up to the last closing brace, which stays. This
        // relies on noteOffset being the last member of the file; members after it would be cut
        // too.
        if (c.withoutOffsetMember) {
            std::string text;
            ASSERT_TRUE(engine::Files::readText(written[0].string(), text));
            const std::size_t member = text.find(",\"noteOffset\":");
            ASSERT_NE(member, std::string::npos) << text;
            text.erase(member, text.rfind('}') - member);
            ASSERT_TRUE(engine::Files::writeText(written[0].string(), text));
        }

        resetContext();
        // Bot play recorded the hits but is switched off in the save here, so the five hits below
        // have to come from the replay.
        setOption("botplay", false);
        setOption("offset", c.playedAt);
        PlayState::rep = Replay::LoadReplay(written[0].filename().string());
        ASSERT_TRUE(PlayState::rep->loaded);
        EXPECT_EQ(PlayState::rep->replay.noteOffset, c.withoutOffsetMember ? 0 : c.recordedAt);
        EXPECT_EQ(PlayState::rep->replay.replayGameVer, "1.0");
        PlayState::loadRep = true;
        PlayState::SONG = fixtureChart();
        {
            SongRunner runner(frameRate);
            finishSong(runner);
            EXPECT_EQ(runner.summary().notesHit, recordedHits);
            EXPECT_EQ(runner.summary().misses, 0);
        }
        std::filesystem::remove(written[0]);
    }
}

} // namespace
