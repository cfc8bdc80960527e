// The hit judgement: what each rating does to score, health, combo, counters and accuracy,
// misses, sustain pieces, repeated hits, bot play, replay recording and the pop-up digits.
#include "play/HitJudgement.h"

#include "TestSupport.h"
#include "play/EtternaFunctions.h"
#include "play/HitJudgementHost.h"
#include "play/Note.h"

#include "engine/core/Camera.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stands in for the game around HitJudgement. Calls are kept in public fields in the order they
// arrive, and the tests set stunned and character beforehand to steer the answers the judgement
// gets back.
class RecordingHost : public HitJudgementHost {
public:
    // Keeps the latest value alone, unlike the lists below, which keep the whole history.
    void setVocalsVolume(double volume) override { vocalsVolume = volume; }
    void playerPlayAnim(const std::string& name) override { playerAnims.push_back(name); }
    bool playerStunned() const override { return stunned; }
    void speakerPlayAnim(const std::string& name) override { speakerAnims.push_back(name); }
    void confirmReceptor(int lane) override { confirmed.push_back(lane); }
    void removeNote(const std::shared_ptr<Note>& note) override { removed.push_back(note); }
    // Event and lane are joined into one string, so a test can compare "playerOneSing 1" directly.
    // The third argument is dropped.
    void scriptEvent(const std::string& event, int lane, double) override {
        events.push_back(event + " " + std::to_string(lane));
    }
    std::string selectedCharacter() const override { return character; }
    void playSound(const std::string& id, double volume) override {
        sounds.push_back(id);
        volumes.push_back(volume);
    }
    void addPopUp(const std::shared_ptr<engine::Basic>& object) override { onScreen.push_back(object); }
    // Erasing by pointer keeps onScreen equal to what is showing at this moment, not to what was
    // once added.
    void removePopUp(const std::shared_ptr<engine::Basic>& object) override { std::erase(onScreen, object); }
    std::shared_ptr<engine::Camera> hudCamera() const override { return hud; }

    // Pop-ups on screen that are not the timing text: the rating image and the combo digits.
    int imagesShown() const {
        // The cast gives null for anything that is not a Text, so rating image and digits are
        // counted together. After a hit at combo 12 that is one image plus three digits, 4.
        int count = 0;
        for (const auto& object : onScreen)
            if (!dynamic_cast<engine::Text*>(object.get())) ++count;
        return count;
    }
    // True when at least one object was left out of the image count, which means a Text is on
    // screen.
    bool timingShown() const { return imagesShown() < static_cast<int>(onScreen.size()); }

    // Shared, so that tests can check by pointer that pop-ups are drawn on this very camera.
    std::shared_ptr<engine::Camera> hud = std::make_shared<engine::Camera>();
    // Starts at 0 so that a hit turning the vocals up to 1 is visible.
    double vocalsVolume = 0;
    bool stunned = false;
    std::string character = "bf";
    std::vector<std::string> playerAnims, speakerAnims, events, sounds;
    // Runs parallel to sounds: volumes[i] belongs to sounds[i].
    std::vector<double> volumes;
    std::vector<int> confirmed;
    std::vector<std::shared_ptr<Note>> removed;
    std::vector<std::shared_ptr<engine::Basic>> onScreen;
};

class HitJudgementTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the option is set on top of the state that
    // FreshSong prepares.
    HitJudgementTest() { FreshSong::setOption("accuracyMod", 0); }
    // The tween manager is global, so fades left by pop-ups would run on into the next test. This
    // body runs before the members are destroyed, so the tweens go while host and judgement still
    // exist.
    ~HitJudgementTest() override { engine::G::tweens().clear(); }

    // A player head note hit `offset` ms late (or a sustain piece).
    std::shared_ptr<Note> hitAt(double offset, bool sustain = false, int lane = 2) {
        // The strum time of 10000 leaves room for early hits: an offset of -12 still gives a
        // positive song position.
        auto note = std::make_shared<Note>(10000, lane, nullptr, sustain);
        note->mustPress = true;
        // The clock has to be moved before the hit, because the rating comes from the distance
        // between strum time and song position.
        Conductor::songPosition = 10000 + offset;
        judgement.goodNoteHit(note);
        return note;
    }

    FreshSong song;
    // Must stay above judgement: members are built in declaration order, and the judgement is
    // constructed from this host.
    RecordingHost host;
    HitJudgement judgement{host};
};

TEST_F(HitJudgementTest, EachRatingScoresAndHeals) {
    struct Case {
        double offset;
        const char* rating;
        int score;
        double health;
        int sicks, goods, bads, shits, misses;
        int combo;
        double weight;
        bool ss;
    };
    // Health starts at 1, so the rows mean +0.1, +0.04, -0.06 and -0.2. Combo starts at 10 and a
    // hit adds one, giving 11. A "shit" also counts as a miss and clears the combo first, so the
    // same step leaves 1.
    const Case cases[] = {
        {10, "sick", 350, 1.1, 1, 0, 0, 0, 0, 11, 1, true},
        {60, "good", 200, 1.04, 0, 1, 0, 0, 0, 11, 0.75, false},
        {100, "bad", 0, 0.94, 0, 0, 1, 0, 0, 11, 0.5, false},
        {150, "shit", -300, 0.8, 0, 0, 0, 1, 1, 1, 0.25, false},
    };
    for (const Case& c : cases) {
        // The rating counters are static in PlayState. Each row expects them to start at zero, so
        // each needs its own fresh state.
        FreshSong fresh;
        FreshSong::setOption("accuracyMod", 0);
        RecordingHost recorder;
        HitJudgement run(recorder);
        run.combo = 10;
        // Starts true so that losing it can be seen; of these four ratings, "sick" alone leaves it
        // set.
        run.ss = true;
        auto note = std::make_shared<Note>(10000, 1);
        note->mustPress = true;
        // These hits are early, whereas hitAt treats a positive offset as late.
        Conductor::songPosition = 10000 - c.offset;
        run.goodNoteHit(note);
        EXPECT_EQ(note->rating, c.rating);
        EXPECT_EQ(run.songScore, c.score) << c.rating;
        EXPECT_DOUBLE_EQ(run.health, c.health) << c.rating;
        EXPECT_EQ(PlayState::sicks, c.sicks) << c.rating;
        EXPECT_EQ(PlayState::goods, c.goods) << c.rating;
        EXPECT_EQ(PlayState::bads, c.bads) << c.rating;
        EXPECT_EQ(PlayState::shits, c.shits) << c.rating;
        EXPECT_EQ(PlayState::misses, c.misses) << c.rating;
        EXPECT_EQ(run.combo, c.combo) << c.rating;
        EXPECT_DOUBLE_EQ(run.totalNotesHit, c.weight) << c.rating;
        EXPECT_EQ(run.ss, c.ss) << c.rating;
        EXPECT_EQ(run.totalPlayed, 1);
        EXPECT_EQ(run.curSection, 1);
        EXPECT_EQ(run.songScoreDef, c.score) << c.rating;
        EXPECT_EQ(recorder.playerAnims, std::vector<std::string>{"singDOWN"});
        EXPECT_EQ(recorder.confirmed, std::vector<int>{1});
        EXPECT_EQ(recorder.events, std::vector<std::string>{"playerOneSing 1"});
        EXPECT_EQ(recorder.removed.size(), 1u);
        EXPECT_TRUE(note->wasGoodHit);
        EXPECT_EQ(recorder.vocalsVolume, 1);
        // Drops this row's fades before the recorder and the judgement of this pass go out of
        // scope.
        engine::G::tweens().clear();
    }
}

TEST_F(HitJudgementTest, APressRatedMissCountsAsAMissInBothAccuracyModes) {
    // Hittable by the previous frame's clock, rated by this one: 170 ms late, past the 166 ms window.
    for (int mode : {0, 1}) {
        // Adds the mode to any failure message, since both passes run the same lines.
        SCOPED_TRACE(mode);
        FreshSong fresh;
        FreshSong::setOption("accuracyMod", mode);
        RecordingHost recorder;
        HitJudgement run(recorder);
        run.combo = 10;
        auto note = std::make_shared<Note>(10000, 3);
        note->mustPress = true;
        Conductor::songPosition = 10170;
        run.goodNoteHit(note);
        EXPECT_EQ(note->rating, "miss");
        // The same cost as noteMiss: 10 points, 0.04 health and the combo.
        EXPECT_EQ(run.songScore, -10);
        EXPECT_DOUBLE_EQ(run.health, 0.96);
        EXPECT_EQ(PlayState::misses, 1);
        EXPECT_EQ(PlayState::sicks + PlayState::goods + PlayState::bads + PlayState::shits, 0);
        EXPECT_EQ(run.combo, 0);
        // Mode 1 takes a whole note off the total for a miss, while mode 0 adds nothing. Either
        // way the note counts as played.
        EXPECT_DOUBLE_EQ(run.totalNotesHit, mode == 1 ? -1 : 0);
        EXPECT_EQ(run.totalPlayed, 1);
        EXPECT_TRUE(run.saveNotes.empty()) << "a miss is not in the replay";
        EXPECT_TRUE(run.notesHitArray.empty());
        EXPECT_EQ(recorder.removed.size(), 1u) << "the note is judged and goes";
        EXPECT_EQ(recorder.playerAnims, std::vector<std::string>{"singRIGHTmiss"});
        // The note is removed like a hit one, yet it must not be marked as hit.
        EXPECT_FALSE(note->wasGoodHit);
        EXPECT_TRUE(recorder.onScreen.empty());
    }
}

TEST_F(HitJudgementTest, HealthRisesOnlyBelowTwo) {
    // The limit is tested before the gain is added, not applied to the result: 1.98 is below 2, so
    // the full 0.1 goes on and health ends at 2.08. At exactly 2.0 nothing is added, but losses
    // still apply, as the bad hit shows.
    judgement.health = 1.98;
    hitAt(0);
    EXPECT_DOUBLE_EQ(judgement.health, 2.08);
    judgement.health = 2.0;
    hitAt(0);
    EXPECT_DOUBLE_EQ(judgement.health, 2.0);
    hitAt(100);
    EXPECT_DOUBLE_EQ(judgement.health, 1.94);
}

TEST_F(HitJudgementTest, AccuracyInBothModes) {
    hitAt(0);
    hitAt(60);
    judgement.noteMiss(0);
    // A sick gives 1, a good 0.75 and the miss 0. Over three played notes that is 1.75 / 3, about
    // 58.3 percent.
    EXPECT_DOUBLE_EQ(judgement.totalNotesHit, 1.75);
    EXPECT_EQ(judgement.totalPlayed, 3);
    EXPECT_DOUBLE_EQ(judgement.accuracy, 1.75 / 3 * 100);

    FreshSong fresh;
    FreshSong::setOption("accuracyMod", 1);
    // A second judgement starts with empty totals, so the three notes judged above do not enter
    // the sums below.
    HitJudgement complex(host);
    auto hit = [&](double offset) {
        auto note = std::make_shared<Note>(10000, 0);
        note->mustPress = true;
        Conductor::songPosition = 10000 + offset;
        complex.goodNoteHit(note);
    };
    complex.noteMiss(0);
    EXPECT_EQ(complex.accuracy, 0); // -1 of 1 shows as 0
    hit(0);
    hit(60);
    // The miss and the perfect hit cancel out, which leaves the curve's weight for 60 ms as the
    // whole total. It is positive, since the curve reaches about zero only at 65.
    EXPECT_DOUBLE_EQ(complex.totalNotesHit, -1 + 1 + EtternaFunctions::wife3(60, 1));
    EXPECT_DOUBLE_EQ(complex.accuracy, complex.totalNotesHit / 3 * 100);
}

TEST_F(HitJudgementTest, SustainPiecesOnlyCountForAccuracyAndTheReplay) {
    judgement.combo = 4;
    hitAt(12.3456, true);
    EXPECT_EQ(judgement.songScore, 0);
    EXPECT_EQ(judgement.health, 1);
    EXPECT_EQ(judgement.combo, 4);
    EXPECT_EQ(judgement.totalNotesHit, 1);
    EXPECT_EQ(judgement.totalPlayed, 1);
    EXPECT_TRUE(judgement.notesHitArray.empty());
    // The replay stores the note's strum time, not the moment of the hit at 10012.3456.
    EXPECT_EQ(judgement.saveNotes, std::vector<double>{10000});
    EXPECT_TRUE(host.onScreen.empty());
}

TEST_F(HitJudgementTest, ReplayKeepsStrumTimesToTwoDecimalsOfPlayerNotes) {
    // 1234.5678 is 123456.78 hundredths, which rounds to 123457 and is stored as 1234.57.
    auto note = std::make_shared<Note>(1234.5678, 0);
    note->mustPress = true;
    Conductor::songPosition = 1234.5678;
    judgement.goodNoteHit(note);
    // mustPress stays unset, which makes this an opponent note; it goes through the same call but
    // must leave saveNotes alone.
    auto opponent = std::make_shared<Note>(2000.125, 0);
    Conductor::songPosition = 2000.125;
    judgement.goodNoteHit(opponent);
    EXPECT_EQ(judgement.saveNotes, std::vector<double>{1234.57});

    // While a replay is being played back, hits are not recorded again.
    PlayState::loadRep = true;
    hitAt(0);
    EXPECT_EQ(judgement.saveNotes.size(), 1u);
}

TEST_F(HitJudgementTest, ANoteHitTwiceOnlyRefreshesItsRating) {
    auto note = hitAt(0);
    // With false as the second argument, the hit takes one violation off, from 2 to 1.
    judgement.mashViolations = 2;
    const int score = judgement.songScore;
    Conductor::songPosition = 10000 + 100;
    judgement.goodNoteHit(note, false);
    EXPECT_EQ(note->rating, "bad");
    // The hit list grows on the repeat too, although score, played count and removal stay as the
    // first hit left them.
    EXPECT_EQ(judgement.notesHitArray.size(), 2u);
    EXPECT_EQ(judgement.mashViolations, 1);
    EXPECT_EQ(judgement.songScore, score);
    EXPECT_EQ(judgement.totalPlayed, 1);
    EXPECT_EQ(host.removed.size(), 1u);
}

TEST_F(HitJudgementTest, ComboDigitsShowAtZeroAndFromTen) {
    struct Case {
        int comboBefore;
        double offset;
        int imagesShown; // rating image plus digits
    };
    // The digits show the combo as it stood before this hit added to it: 12 is drawn as 0, 1, 2
    // and not as 13. Two-digit combos are padded to three places.
    const Case cases[] = {
        {40, 150, 2}, // a "shit" restarts the combo: the digit 0
        {7, 0, 1},    // no digits below 10
        {12, 0, 4},   // 0, 1, 2
        {123, 0, 4},  // 1, 2, 3
        {0, 0, 2},    // 0
    };
    for (const Case& c : cases) {
        // A new recorder for each row, because pop-ups of the row before would otherwise be
        // counted too.
        RecordingHost recorder;
        HitJudgement run(recorder);
        run.combo = c.comboBefore;
        auto note = std::make_shared<Note>(10000, 0);
        note->mustPress = true;
        Conductor::songPosition = 10000 + c.offset;
        run.goodNoteHit(note);
        EXPECT_EQ(recorder.imagesShown(), c.imagesShown) << "combo " << c.comboBefore;
        EXPECT_TRUE(recorder.timingShown());
        engine::G::tweens().clear();
    }
}

TEST_F(HitJudgementTest, TimingTextShowsTheOffset) {
    // An early hit, shown without a minus sign and rounded to three decimals: 12.34567 becomes
    // 12.346.
    hitAt(-12.34567);
    ASSERT_TRUE(judgement.popUp.currentTimingShown);
    EXPECT_EQ(judgement.popUp.currentTimingShown->text(), "12.346ms");
    // Colours are alpha first, so this is opaque cyan for a sick; the bad hit below gives opaque
    // red.
    EXPECT_EQ(judgement.popUp.currentTimingShown->color, 0xFF00FFFFu);
    EXPECT_EQ(judgement.popUp.currentTimingShown->size(), 20);
    for (const auto& object : host.onScreen)
        EXPECT_EQ(object->cameras, std::vector<std::shared_ptr<engine::Camera>>{host.hud});
    // Holding the old text keeps it alive, so its address cannot be reused and the comparison
    // below really tells two objects apart.
    const auto first = judgement.popUp.currentTimingShown;
    hitAt(100);
    EXPECT_NE(judgement.popUp.currentTimingShown, first);
    EXPECT_EQ(judgement.popUp.currentTimingShown->color, 0xFFFF0000u);
    EXPECT_EQ(std::count(host.onScreen.begin(), host.onScreen.end(), first), 0);
}

TEST_F(HitJudgementTest, PopUpsFadeAndLeaveTheScreen) {
    Conductor::changeBPM(100); // one beat is 0.6 s
    judgement.combo = 20;
    hitAt(0);
    // Rating image, timing text and the three digits 0, 2, 0.
    EXPECT_EQ(host.onScreen.size(), 5u);
    // 200 steps of a sixtieth of a second are about 3.3 s, or five and a half beats, enough for
    // every fade to finish.
    for (int step = 0; step < 200; ++step) engine::G::tweens().update(1.0 / 60);
    EXPECT_EQ(engine::G::tweens().size(), 0u);
    EXPECT_EQ(host.imagesShown(), 0);
}

TEST_F(HitJudgementTest, BotPlayRatesGoodAndShowsOnlyDigits) {
    FreshSong::setOption("botplay", true);
    // An offset of 0 would be a sick for a human player; here it scores and heals as a good.
    hitAt(0);
    EXPECT_EQ(judgement.songScore, 200);
    EXPECT_DOUBLE_EQ(judgement.health, 1.04);
    // The text object is still created under bot play; it just does not stay on screen.
    EXPECT_EQ(judgement.popUp.currentTimingShown->text(), "0ms");
    EXPECT_FALSE(host.timingShown());
    EXPECT_EQ(host.imagesShown(), 1); // the digit 0, no rating image
}

TEST_F(HitJudgementTest, MissesCostAndSoundByCharacter) {
    // Six is enough for the speaker's "sad" animation on a miss; the second miss, at combo 0, does
    // not trigger it.
    judgement.combo = 6;
    judgement.noteMiss(3);
    EXPECT_DOUBLE_EQ(judgement.health, 0.96);
    EXPECT_EQ(judgement.combo, 0);
    EXPECT_EQ(PlayState::misses, 1);
    EXPECT_EQ(judgement.songScore, -10);
    EXPECT_EQ(judgement.totalPlayed, 1);
    EXPECT_EQ(host.speakerAnims, std::vector<std::string>{"sad"});
    EXPECT_EQ(host.playerAnims, std::vector<std::string>{"singRIGHTmiss"});
    EXPECT_EQ(host.events, std::vector<std::string>{"playerOneMiss 3"});

    judgement.noteMiss(7); // no animation for a lane outside 0-3, no "sad" at combo 0
    EXPECT_EQ(host.playerAnims.size(), 1u);
    EXPECT_EQ(host.speakerAnims.size(), 1u);

    // The sound file and volume vary from miss to miss, so the checks below accept a set of names
    // and a range of volumes over 40 tries.
    for (int i = 0; i < 40; ++i) judgement.noteMiss(0);
    host.character = "quillop";
    for (int i = 0; i < 40; ++i) judgement.noteMiss(0);
    // Two single misses and two runs of 40. The miss in lane 7 has no animation but does have its
    // sound.
    ASSERT_EQ(host.sounds.size(), 82u) << "one sound for every miss";
    ASSERT_EQ(host.volumes.size(), host.sounds.size());
    for (std::size_t i = 0; i < host.sounds.size(); ++i) {
        // The character changes after 2 + 40 misses, so index 42 is the first sound played for the
        // new one.
        const bool crossover = i >= 42;
        const std::string& id = host.sounds[i];
        if (crossover) {
            EXPECT_TRUE(id == "assets/sounds/quillop_miss1.ogg" || id == "assets/sounds/quillop_miss2.ogg") << id;
            EXPECT_TRUE(host.volumes[i] >= 0.5 && host.volumes[i] <= 0.8);
        } else {
            EXPECT_TRUE(id == "assets/sounds/missnote1.ogg" || id == "assets/sounds/missnote2.ogg" ||
                        id == "assets/sounds/missnote3.ogg")
                << id;
            EXPECT_TRUE(host.volumes[i] >= 0.1 && host.volumes[i] <= 0.2);
        }
    }
}

TEST_F(HitJudgementTest, AStunnedPlayerCannotMiss) {
    host.stunned = true;
    judgement.combo = 9;
    // The stun is honoured before anything is charged: health, combo, counters, played notes and
    // sound all stay as they were.
    judgement.noteMiss(1);
    EXPECT_EQ(judgement.health, 1);
    EXPECT_EQ(judgement.combo, 9);
    EXPECT_EQ(PlayState::misses, 0);
    EXPECT_EQ(judgement.totalPlayed, 0);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(HitJudgementTest, OffsetTestKeepsTheMiddleOfTheHits) {
    PlayState::offsetTesting = true;
    // Nine entries are trimmed by three at each end, leaving 40, 50, 60. The new hit is then
    // appended, and the mean is 170 / 4 = 42.5.
    judgement.hits = {1, 2, 3, 40, 50, 60, 7, 8, 9};
    hitAt(20);
    EXPECT_EQ(judgement.hits, (std::vector<double>{40, 50, 60, 20}));
    EXPECT_DOUBLE_EQ(judgement.offsetTest, 42.5);
    hitAt(0.01); // below 0.03 ms nothing is recorded
    EXPECT_EQ(judgement.hits.size(), 4u);
}

} // namespace
