// Character and Boyfriend over fixture sheets written from the table: what each entry builds,
// the dance rules, the hold timer and the player's rules.
#include "characters/Character.h"

#include "ExpectedBuilds.h"
#include "SheetSuite.h"
#include "characters/Boyfriend.h"
#include "characters/CharacterRecords.h"
#include "characters/CharacterTable.h"
#include "frame/Conductor.h"
#include "menus/CharacterState.h"

#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds characters over the fixture sheets. The helpers turn a missing animation into an empty
// name or list, so a wrong build shows up as a failed comparison and not as a null access.
class CharacterTest : public SheetSuite {
protected:
    // The chosen character and the tempo are global and outlive a test, so both are set again
    // before each one. At 100 beats per minute a step lasts 150 ms.
    void SetUp() override {
        CharacterState::selectedChar.reset();
        Conductor::changeBPM(100);
    }
    // The hooks installed by the tests capture local variables by reference. Clearing the hook
    // here, even after an ASSERT has left the test early, keeps a later trace from writing to
    // variables that are gone.
    void TearDown() override { engine::setTraceHook({}); }

    static std::string anim(const Character& c) { return c.animation.curAnim() ? c.animation.curAnim()->name : ""; }
    static std::vector<int> framesOf(const Character& c, const std::string& name) {
        const engine::Animation* a = c.animation.getByName(name);
        return a ? a->frames : std::vector<int>{};
    }
    // Looks a frame up by name in the character's own sheet, so the tests don't depend on where
    // the sheet puts it.
    static int frameNumberOf(const Character& c, const std::string& frameName) {
        return c.frames()->indexOf(frameName);
    }
};

TEST_F(CharacterTest, TableHoldsTheTwentyFiveNamesExactly) {
    const std::set<std::string> expected = {"bf",
                                            "bf-car",
                                            "bf-christmas",
                                            "bf-pixel",
                                            "bf-pixel-dead",
                                            "dad",
                                            "fleaswallow",
                                            "gf",
                                            "gf-car",
                                            "gf-christmas",
                                            "gf-pixel",
                                            "mom",
                                            "mom-car",
                                            "monster",
                                            "monster-christmas",
                                            "mooselini",
                                            "onion",
                                            "quillop",
                                            "parents-christmas",
                                            "pico",
                                            "senpai",
                                            "senpai-angry",
                                            "spirit",
                                            "spooky",
                                            "sunny"};
    std::set<std::string> names;
    for (const CharacterEntry& e : CharacterTable::entries()) names.insert(e.name);
    EXPECT_EQ(names, expected);
    // A repeated name would vanish in the set above, so the entries are counted as well.
    EXPECT_EQ(CharacterTable::entries().size(), 25u);
    // Names are matched by exact case: "bf" is in the table and "BF" is not.
    EXPECT_EQ(CharacterTable::find("BF"), nullptr);
    EXPECT_EQ(CharacterTable::find("tankman"), nullptr);
}

TEST_F(CharacterTest, EveryEntryBuildsWithItsFlipScaleHitboxAndFirstPose) {
    for (const Built& b : builtTable) {
        SCOPED_TRACE(b.name);
        Character c(0, 0, b.name);
        ASSERT_TRUE(c.frames() && !c.frames()->empty());
        EXPECT_EQ(c.flipX, b.flipX);
        EXPECT_EQ(c.antialiasing, b.antialiasing);
        EXPECT_DOUBLE_EQ(c.scale.x, b.scale);
        EXPECT_DOUBLE_EQ(c.scale.y, b.scale);
        EXPECT_DOUBLE_EQ(c.width, b.width);
        EXPECT_DOUBLE_EQ(c.height, b.height);
        // No playAnim call is made here: the constructor itself must start the first pose and
        // apply that pose's offset.
        EXPECT_EQ(anim(c), b.animation);
        EXPECT_DOUBLE_EQ(c.offset.x, b.offsetX);
        EXPECT_DOUBLE_EQ(c.offset.y, b.offsetY);
    }
}

TEST_F(CharacterTest, EveryTableAnimationIsRegisteredWithItsRateLoopAndOffset) {
    for (const CharacterEntry& e : CharacterTable::entries()) {
        Character c(0, 0, e.name);
        for (const CharacterAnimationDef& def : e.animations) {
            SCOPED_TRACE(e.name + " " + def.name);
            const engine::Animation* a = c.animation.getByName(def.name);
            ASSERT_NE(a, nullptr);
            EXPECT_DOUBLE_EQ(a->frameRate(), def.frameRate);
            EXPECT_EQ(a->looped, def.looped);
            // Only a definition with an index list fixes its own length; without one the count
            // depends on the sheet, so it is not compared.
            if (!def.indices.empty()) {
                EXPECT_EQ(a->numFrames(), static_cast<int>(def.indices.size()));
            }
        }
        // Comparing the sizes catches an offset that was dropped on the way from the table to the
        // character.
        EXPECT_EQ(c.animOffsets.size(), e.offsets.size()) << e.name;
    }
}

// Looping decides whether an animation ever counts as finished, and the returns to idle, the hair
// landing and the step into the death loop all wait for that. A looped flag changed in the table
// must be changed in this list too.
TEST_F(CharacterTest, OnlyTheListedAnimationsLoop) {
    const std::set<std::string> expected = {"dad idle",          "dad singUP",
                                            "dad singDOWN",      "dad singLEFT",
                                            "dad singRIGHT",     "pico idle",
                                            "pico singUPmiss",   "pico singDOWNmiss",
                                            "gf hairBlow",       "gf-christmas hairBlow",
                                            "bf deathLoop",      "bf-pixel-dead deathLoop",
                                            "quillop deathLoop", "bf scared",
                                            "gf scared",         "gf-christmas scared",
                                            "quillop scared",    "sunny scared"};
    std::set<std::string> looping;
    for (const CharacterEntry& e : CharacterTable::entries())
        for (const CharacterAnimationDef& def : e.animations)
            if (def.looped) looping.insert(e.name + " " + def.name);
    EXPECT_EQ(looping, expected);
}

// Spot checks of single rows, written out independently of the table's own data.
struct Row {
    const char* character;
    const char* animation;
    std::vector<std::string> frameNames; // the frames it plays, in order (a prefix of them for long lists)
    double fps;
    double offsetX;
    double offsetY;
};

TEST_F(CharacterTest, RowsPlayTheirFramesAndOffsets) {
    // Some rows name the opposite side on purpose: "pico" plays "Pico Note Right" for singLEFT. A
    // danceLeft can also wrap round, as for "gf", which starts at frame 30 and goes on with 0 and
    // 1.
    const Row rows[] = {
        {"gf", "danceLeft", {"GF Dancing Beat0030", "GF Dancing Beat0000", "GF Dancing Beat0001"}, 24, 0, -9},
        {"gf", "danceRight", {"GF Dancing Beat0015", "GF Dancing Beat0016"}, 24, 0, -9},
        {"gf", "sad", {"gf sad0000"}, 24, -2, -2},
        {"gf-car", "singUP", {"GF Dancing Beat Hair blowing CAR0000"}, 24, 0, 0},
        {"gf-pixel", "singUP", {"GF IDLE0002"}, 24, 0, 0},
        {"spooky", "danceLeft", {"spooky dance idle0000", "spooky dance idle0002", "spooky dance idle0006"}, 12, 0, 0},
        {"spooky",
         "danceRight",
         {"spooky dance idle0008", "spooky dance idle0010", "spooky dance idle0012", "spooky dance idle0014"},
         12,
         0,
         0},
        {"mom", "singRIGHT", {"Mom Pose Left0000"}, 24, 10, -60},
        {"mom-car", "singLEFT", {"Mom Left Pose0000"}, 24, 250, -23},
        {"monster-christmas", "singDOWN", {"monster down0000"}, 24, -40, -94},
        {"pico", "singLEFT", {"Pico Note Right00000"}, 24, 65, 9},
        {"pico", "singRIGHTmiss", {"Pico NOTE LEFT miss0000"}, 24, -60, 41},
        {"parents-christmas", "singRIGHT-alt", {"Parent Right Note Mom0000"}, 24, -1, -24},
        {"parents-christmas", "singRIGHT", {"Parent Right Note Dad0000"}, 24, -1, -23},
        {"senpai-angry", "singUP", {"Angry Senpai UP NOTE0000"}, 24, 5, 37},
        {"sunny", "scared", {"Sunny Scared0000"}, 24, 35, -40},
        {"sunny", "cheer", {"Sunny Yay0000"}, 24, 45, -40},
        {"bf-pixel-dead", "singUP", {"BF Dies pixel0000"}, 24, 0, 0},
        {"bf", "singLEFTmiss", {"BF NOTE LEFT MISS0000"}, 24, 12, 24},
        {"spirit", "singDOWN", {"spirit down_0000"}, 24, 170, 110},
        {"mooselini", "singUP", {"Mooselini UP0000"}, 24, 0, 0},
        {"fleaswallow", "singLEFT-alt", {"Money Left0000"}, 24, -20, -65},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.character) + " " + r.animation);
        Character c(0, 0, r.character);
        const std::vector<int> frames = framesOf(c, r.animation);
        // The row may list just the first frames of a longer animation, so more frames are fine,
        // but fewer would make the loop below index past the end.
        ASSERT_GE(frames.size(), r.frameNames.size());
        for (std::size_t i = 0; i < r.frameNames.size(); ++i)
            EXPECT_EQ(frames[i], frameNumberOf(c, r.frameNames[i])) << r.frameNames[i];
        EXPECT_DOUBLE_EQ(c.animation.getByName(r.animation)->frameRate(), r.fps);
        // The offset is applied by playAnim, so it can be compared only after this call.
        c.playAnim(r.animation);
        EXPECT_EQ(anim(c), r.animation);
        EXPECT_DOUBLE_EQ(c.offset.x, r.offsetX);
        EXPECT_DOUBLE_EQ(c.offset.y, r.offsetY);
    }
}

TEST_F(CharacterTest, UnknownNameAndMissingAnimationAreHarmless) {
    std::vector<std::string> lines;
    engine::setTraceHook([&](const std::string& line) { lines.push_back(line); });
    // An unknown name must still give a usable object: no sheet, no current animation and no
    // offsets, with the calls below changing nothing. The first trace line has to name the
    // character that was asked for.
    Character ghost(5, 6, "tankman");
    EXPECT_FALSE(ghost.frames());
    EXPECT_EQ(ghost.animation.curAnim(), nullptr);
    EXPECT_TRUE(ghost.animOffsets.empty());
    ghost.playAnim("singLEFT");
    ghost.dance();
    ghost.update(1.0);
    EXPECT_DOUBLE_EQ(ghost.offset.x, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("tankman"), std::string::npos);

    // The player constructor does extra work on the side animations, so it is tried both with no
    // sheet at all and with a speaker that has a sheet.
    Boyfriend ghostPlayer(0, 0, "tankman");
    ghostPlayer.update(1.0);
    Boyfriend carPlayer(0, 0, "gf-car"); // no side animations to exchange
    carPlayer.update(1.0);
    EXPECT_EQ(anim(carPlayer), "danceRight");

    // A known name asked for an animation it lacks keeps what it plays and takes offset (0, 0).
    Character dad(0, 0, "dad");
    dad.playAnim("singUP");
    // singUP has offset y 50 on "dad", and "hey" has no offset entry. The drawn pose therefore
    // stays singUP while its offset drops from 50 to 0.
    dad.playAnim("hey");
    EXPECT_EQ(anim(dad), "singUP");
    EXPECT_DOUBLE_EQ(dad.offset.y, 0);
}

TEST_F(CharacterTest, SheetLackingAnAnimationTracesAndKeepsPlaying) {
    // Replaces the sheet by one with idle frames alone. The cache has to be cleared after the
    // write, or the new character could get the full sheet loaded earlier.
    sheets->writeSparrow("shared", "characters/DADDY_DEAREST", {{"Dad idle dance", 12}});
    engine::Graphic::clearCache();
    std::vector<std::string> lines;
    engine::setTraceHook([&](const std::string& line) { lines.push_back(line); });
    {
        Character dad(0, 0, "dad");
        EXPECT_TRUE(dad.animation.exists("idle"));
        EXPECT_FALSE(dad.animation.exists("singUP"));
        const auto named = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("\"dad\"") != std::string::npos && l.find("singUP") != std::string::npos;
        });
        // Exactly one line may name both the character and the missing animation, so the gap is
        // reported once and not again on each use.
        EXPECT_EQ(named, 1);
        // The animation was never registered, so idle keeps playing, but the table's offset for
        // singUP was still stored and is applied to it.
        dad.playAnim("singUP");
        dad.update(1.0);
        EXPECT_EQ(anim(dad), "idle");
        EXPECT_DOUBLE_EQ(dad.offset.y, 50); // the name's offset still applies
    }
    // Puts the full sheets back and drops the cached short one for the tests that follow. The
    // block above uses only EXPECT, because a failing ASSERT there would return before this line.
    sheets->writeCharacters();
    engine::Graphic::clearCache();
}

TEST_F(CharacterTest, AddOffsetDefaultsAndReplaces) {
    Character c(0, 0, "dad");
    c.addOffset("x");
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(c.animOffsets.at("x"), (std::array<double, 2>{0, 0}));
    c.addOffset("x", 3, 4);
    EXPECT_EQ(c.animOffsets.at("x"), (std::array<double, 2>{3, 4}));
}

TEST_F(CharacterTest, LeftRightDancersAlternateStartingRight) {
    std::vector<std::string> dancers;
    for (const CharacterRecord& r : CharacterRecords::all())
        if (r.hasEntry() && r.dance != DanceRule::Idle) dancers.push_back(r.name());
    // Keeps the loop below from passing on an empty or nearly empty list if the filter stops
    // matching.
    ASSERT_GE(dancers.size(), 5u);
    for (const std::string& name : dancers) {
        SCOPED_TRACE(name);
        Character c(0, 0, name);
        // The first entry is the pose left by the constructor, danceRight, so the first call to
        // dance must go left.
        std::vector<std::string> seen{anim(c)};
        for (int i = 0; i < 3; ++i) {
            c.dance();
            seen.push_back(anim(c));
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"danceRight", "danceLeft", "danceRight", "danceLeft"}));
    }
    Character dad(0, 0, "dad");
    dad.playAnim("singUP");
    // An idle dancer has no side to alternate, and dance takes it straight out of a singing pose.
    dad.dance();
    EXPECT_EQ(anim(dad), "idle");
}

// dance alternates sides, and for "gf" the sings steer which side is next. singLEFT makes it the
// left and singRIGHT the right, while singUP and singDOWN switch it: singLEFT then singUP ends in
// danceRight, singRIGHT then singDOWN in danceLeft.
TEST_F(CharacterTest, SpeakerSingsKeepItsDanceSideInStep) {
    struct Case {
        const char* character;
        std::vector<const char*> sings;
        const char* nextDance;
    };
    const Case cases[] = {
        {"gf", {"singLEFT"}, "danceLeft"},
        {"gf", {"singLEFT", "singUP"}, "danceRight"},
        {"gf", {"singRIGHT"}, "danceRight"},
        {"gf", {"singRIGHT", "singDOWN"}, "danceLeft"},
        // The sing rule is for "gf" alone: the others keep their toggle (right after construction).
        {"gf-car", {"singRIGHT"}, "danceLeft"},
        {"gf-christmas", {"singRIGHT"}, "danceLeft"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.character);
        Character c(0, 0, k.character);
        // The order matters, because an up or down sing switches whatever side the sing before it
        // had set.
        for (const char* sing : k.sings) c.playAnim(sing);
        c.dance();
        EXPECT_EQ(anim(c), k.nextDance);
    }
}

TEST_F(CharacterTest, SpeakerHoldsStillInHairAnimationsAndLandsOnTheRight) {
    Character gf(0, 0, "gf");
    gf.playAnim("hairBlow");
    // dance must leave both hair animations alone, otherwise the next beat would cut them short.
    gf.dance();
    EXPECT_EQ(anim(gf), "hairBlow");

    gf.playAnim("hairFall");
    gf.dance();
    EXPECT_EQ(anim(gf), "hairFall");
    gf.update(5.0); // plays it to the end
    EXPECT_TRUE(gf.animation.curAnim()->finished);
    // Landing takes a second update: the first one only brings hairFall to its end, and the next
    // one finds it finished. No time needs to pass, so 0 is enough.
    gf.update(0);
    EXPECT_EQ(anim(gf), "danceRight");

    // Another speaker does not land by itself.
    Character christmas(0, 0, "gf-christmas");
    christmas.playAnim("hairFall");
    christmas.update(5.0);
    christmas.update(0);
    EXPECT_EQ(anim(christmas), "hairFall");
}

TEST_F(CharacterTest, SingersReturnToTheirDanceAfterTheHold) {
    Conductor::changeBPM(120); // 125 ms a step
    int dances = 0;
    engine::setTraceHook([&](const std::string& line) {
        // Each dance call is counted by the ending of its trace line.
        if (line.ends_with(": dance")) ++dances;
    });

    Character mom(0, 0, "mom"); // 4 steps: 0.5 s
    mom.playAnim("singUP");
    mom.update(0.25);
    EXPECT_EQ(anim(mom), "singUP");
    // 4 steps of 125 ms are 0.5 s, and 0.25 + 0.25 is exact in floating point, so this really
    // tests the equal case.
    mom.update(0.25); // reaches 0.5 exactly: greater-or-equal returns
    EXPECT_EQ(anim(mom), "idle");
    EXPECT_DOUBLE_EQ(mom.holdTimer, 0);
    // One dance in all: the return calls it once and doesn't repeat it.
    EXPECT_EQ(dances, 1);

    Character dad(0, 0, "dad"); // 6.1 steps: 0.7625 s
    dad.playAnim("singLEFT");
    dad.update(0.5);
    // 6.1 steps are 762.5 ms. The timer stands at 0.76 here, just short of that, and the 0.003
    // below takes it to 0.763, just past it.
    dad.update(0.26);
    EXPECT_EQ(anim(dad), "singLEFT");
    dad.update(0.003);
    EXPECT_EQ(anim(dad), "idle");

    // Time away from singing does not count, and a "bf" never returns by itself.
    Character spooky(0, 0, "spooky");
    spooky.update(2.0);
    EXPECT_DOUBLE_EQ(spooky.holdTimer, 0);
    // This is a plain Character and not a Boyfriend: for the name "bf" its timer stays at 0 even
    // while singing, so no hold can run out.
    Character bf(0, 0, "bf");
    bf.playAnim("singUP");
    bf.update(2.0);
    EXPECT_EQ(anim(bf), "singUP");
    EXPECT_DOUBLE_EQ(bf.holdTimer, 0);
}

// The facing depends on the pair of names and not on the character alone. "bf" is unflipped when
// nothing or "bf" is chosen and flipped when "quillop" is; "quillop" is the other way round.
TEST_F(CharacterTest, PlayersAreMirroredUnlessTheCrossoverIsChosen) {
    struct Case {
        const char* character;
        const char* selected; // null: nothing chosen yet
        bool flipX;
    };
    const Case cases[] = {
        {"bf", nullptr, false},  {"bf", "bf", false},   {"bf", "quillop", true},      {"quillop", "quillop", false},
        {"quillop", "bf", true}, {"pico", "bf", false}, {"bf-pixel", nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.character) + " / " + (k.selected ? k.selected : "none"));
        // The choice is global and would carry over from the case before, so every case sets or
        // clears it. This has to come before the player is built, because the flip is fixed in the
        // constructor.
        if (k.selected)
            CharacterState::selectedChar = k.selected;
        else
            CharacterState::selectedChar.reset();
        Boyfriend player(0, 0, k.character);
        EXPECT_TRUE(player.isPlayer);
        EXPECT_EQ(player.flipX, k.flipX);
    }
}

TEST_F(CharacterTest, NonBfPlayersSingTheOtherSidesFrames) {
    CharacterState::selectedChar = "quillop";
    Character opponentQuillop(0, 0, "quillop");
    Boyfriend playerQuillop(0, 0, "quillop");
    // The sides are exchanged in the frame lists under unchanged animation names: the player's
    // singLEFT holds what the opponent plays for singRIGHT. Code that plays animations by name
    // needs no special case.
    EXPECT_EQ(framesOf(playerQuillop, "singLEFT"), framesOf(opponentQuillop, "singRIGHT"));
    EXPECT_EQ(framesOf(playerQuillop, "singRIGHT"), framesOf(opponentQuillop, "singLEFT"));
    EXPECT_EQ(framesOf(playerQuillop, "singLEFTmiss"), framesOf(opponentQuillop, "singRIGHTmiss"));
    // Offsets stay with the names.
    EXPECT_EQ(playerQuillop.animOffsets, opponentQuillop.animOffsets);

    // "pico" takes the player prefixes and then the exchange: it ends up as the opponent does.
    Character opponentPico(0, 0, "pico");
    Boyfriend playerPico(0, 0, "pico");
    // Ties the result to a named frame, so the comparisons below can't pass merely because both
    // characters are wrong in the same way.
    EXPECT_EQ(framesOf(playerPico, "singLEFT").front(), frameNumberOf(playerPico, "Pico Note Right00000"));
    EXPECT_EQ(framesOf(playerPico, "singLEFT"), framesOf(opponentPico, "singLEFT"));
    EXPECT_EQ(framesOf(playerPico, "singLEFTmiss"), framesOf(opponentPico, "singLEFTmiss"));

    // A "bf" player keeps its own sides.
    Character opponentBf(0, 0, "bf");
    Boyfriend playerBf(0, 0, "bf");
    EXPECT_EQ(framesOf(playerBf, "singLEFT"), framesOf(opponentBf, "singLEFT"));
}

TEST_F(CharacterTest, BoyfriendKeepsTheHoldTimerWhileSinging) {
    // No name is given, so the constructor's default character is used.
    Boyfriend bf(0, 0);
    bf.playAnim("singUP");
    bf.update(0.1);
    bf.update(0.1);
    // Unlike a plain "bf" Character, the player adds the elapsed time while singing: 0.1 + 0.1
    // gives 0.2. It only keeps the time and does not go back to idle by itself.
    EXPECT_DOUBLE_EQ(bf.holdTimer, 0.2);
    bf.playAnim("hey");
    bf.update(0.1);
    // "hey" is not a singing animation, so the next update sets the timer back to 0 and does not
    // merely pause it.
    EXPECT_DOUBLE_EQ(bf.holdTimer, 0);
    bf.playAnim("singDOWNmiss"); // misses count as singing
    bf.update(0.05);
    EXPECT_DOUBLE_EQ(bf.holdTimer, 0.05);
}

TEST_F(CharacterTest, BoyfriendReturnsFromAFinishedMissAtIdleFrameTen) {
    Boyfriend bf(0, 0);
    bf.playAnim("singLEFTmiss");
    // At 24 frames per second 0.1 s is 2.4 frames, too few to finish the miss, so the update after
    // it must change nothing.
    bf.update(0.1); // still running
    bf.update(0);
    EXPECT_EQ(anim(bf), "singLEFTmiss");
    bf.update(5.0); // finishes it
    EXPECT_TRUE(bf.animation.curAnim()->finished);
    // The return happens one update after the miss has ended, since each update looks at the
    // finished state left by the one before.
    bf.update(0);
    EXPECT_EQ(anim(bf), "idle");
    // Idle is entered at frame 10 and not at its start, and it brings its own offset, checked
    // below, in place of the miss's.
    EXPECT_EQ(bf.animation.curAnim()->curFrame(), 10);
    EXPECT_DOUBLE_EQ(bf.offset.x, -5);
}

TEST_F(CharacterTest, BoyfriendMovesFromFirstDeathIntoTheLoop) {
    for (const char* name : {"bf", "bf-pixel-dead", "quillop"}) {
        SCOPED_TRACE(name);
        Boyfriend dead(0, 0, name);
        dead.playAnim("firstDeath");
        dead.update(5.0);
        // As with a miss, the first update finishes firstDeath and the second one moves on.
        dead.update(0);
        EXPECT_EQ(anim(dead), "deathLoop");
        dead.update(5.0);
        dead.update(0);
        EXPECT_EQ(anim(dead), "deathLoop");
        // The second pair of updates shows that the loop holds: a looped animation never counts as
        // finished, so nothing starts it again or leaves it.
        EXPECT_FALSE(dead.animation.curAnim()->finished);
    }
}

TEST_F(CharacterTest, BoyfriendInDebugModeLeavesEverythingAlone) {
    Boyfriend bf(0, 0);
    bf.debugMode = true;
    // A value that neither rule would produce: outside debug mode the updates below would add to
    // it while singing, or set it to 0 otherwise.
    bf.holdTimer = 0.3;
    bf.playAnim("singUPmiss");
    bf.update(5.0);
    // Outside debug mode this update would start idle after the finished miss, and the same pair
    // further down would go from firstDeath to deathLoop.
    bf.update(0);
    EXPECT_EQ(anim(bf), "singUPmiss");
    EXPECT_DOUBLE_EQ(bf.holdTimer, 0.3);
    bf.playAnim("firstDeath");
    bf.update(5.0);
    bf.update(0);
    EXPECT_EQ(anim(bf), "firstDeath");
}

// For "quillop" as the player the hold timer grows by twice the elapsed time, so its hold of 4
// steps, 0.5 s at this tempo, is over after 0.25 s. It also goes back to idle by itself, which the
// default player does not.
TEST_F(CharacterTest, CrossoverPlayerCountsTwiceAndReturnsToIdleByItself) {
    Conductor::changeBPM(120);
    int dances = 0;
    engine::setTraceHook([&](const std::string& line) {
        if (line.ends_with(": dance")) ++dances;
    });
    Boyfriend quillop(0, 0, "quillop");
    quillop.playAnim("singUP");
    quillop.update(0.1);
    EXPECT_DOUBLE_EQ(quillop.holdTimer, 0.2);
    // Adds 0.3 to the 0.2 already counted.
    quillop.update(0.15); // 0.5 s counted: 4 steps
    EXPECT_EQ(anim(quillop), "idle");
    EXPECT_DOUBLE_EQ(quillop.holdTimer, 0);
    // Although the time counts twice, the return must dance only once.
    EXPECT_EQ(dances, 1);
}

} // namespace
