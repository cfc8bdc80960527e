// Health icons, background dancers, the wave effect and by-name access, over fixture sheets.
#include "SheetSuite.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "characters/WiggleEffect.h"

#include "engine/core/Reflection.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StageEffectsTest : public SheetSuite {
protected:
    // Translates an animation's frame indices into atlas frame names, so tests can check which
    // pictures it uses. The lookup is dereferenced unchecked, so the animation must exist.
    static std::vector<std::string> frameNames(const engine::Sprite& s, const std::string& anim) {
        std::vector<std::string> names;
        for (int f : s.animation.getByName(anim)->frames) names.push_back(s.frames()->at(f)->name);
        return names;
    }
};

TEST_F(StageEffectsTest, IconRowsCutTheirCellsFromTheGrid) {
    struct Case {
        const char* name;
        std::vector<int> cells;
    };
    // A sample of the rows; the size check below notices a row added or removed outside it. Names
    // may share a cell, as gf and gf-pixel do, and a row may repeat one, as bf-pixel does.
    const Case cases[] = {
        {"bf", {0, 1}},
        {"bf-christmas", {0, 1}},
        {"spooky", {2, 3}},
        {"mom-car", {6, 7}},
        {"tankman", {8, 9}},
        {"face", {10, 11}},
        {"dad", {12, 13}},
        {"bf-old", {14, 15}},
        {"gf", {16}},
        {"gf-pixel", {16}},
        {"bf-pixel", {21, 21}},
        {"senpai-angry", {22, 22}},
        {"spirit", {23, 23}},
        {"monster-christmas", {19, 20}},
        {"quillop", {24, 25}},
        {"onion", {26, 27}},
        {"mooselini", {28, 29}},
        {"fleaswallow", {30, 31}},
        {"sunny", {32}},
    };
    EXPECT_EQ(HealthIcon::rows().size(), 26u);
    // One icon is enough for the whole table, because an icon carries the other rows as well as
    // the one it was built for.
    HealthIcon icon("bf");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const engine::Animation* a = icon.animation.getByName(k.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->frames, k.cells);
        // A rate of 0 without looping suits a row of still faces, where setCurFrame picks the face
        // instead of the clock.
        EXPECT_DOUBLE_EQ(a->frameRate(), 0);
        EXPECT_FALSE(a->looped);
    }
    // The fixture's grid is 1500 pixels wide, so cells of 150 put ten in a row and cell 16 falls
    // in the second one.
    EXPECT_EQ(icon.frameWidth, 150);
    EXPECT_DOUBLE_EQ(icon.scrollFactor.x, 0);
    EXPECT_DOUBLE_EQ(icon.scrollFactor.y, 0);
}

TEST_F(StageEffectsTest, IconFacesFlipsAndSmoothing) {
    HealthIcon player("bf", true);
    ASSERT_NE(player.animation.curAnim(), nullptr);
    EXPECT_EQ(player.animation.curAnim()->name, "bf");
    EXPECT_TRUE(player.animation.curAnim()->flipX);
    player.animation.play("bf-old");
    // The flip holds for a row played later too, not just for the one the icon started with.
    EXPECT_TRUE(player.animation.curAnim()->flipX);

    // The losing face is frame 1; a one-cell row keeps its only face.
    player.animation.curAnim()->setCurFrame(1);
    EXPECT_EQ(player.animation.curAnim()->currentFrameNumber(), 15);
    EXPECT_EQ(player.frame(), player.frames()->at(15)) << "the losing face is what is drawn";
    HealthIcon gf("gf");
    // The row {16} has no index 1, so the request stays on index 0 and still shows cell 16,
    // whereas bf-old {14, 15} moved to 15 above.
    gf.animation.curAnim()->setCurFrame(1);
    EXPECT_EQ(gf.animation.curAnim()->currentFrameNumber(), 16);
    EXPECT_EQ(gf.frame(), gf.frames()->at(16));
    EXPECT_FALSE(gf.animation.curAnim()->flipX);

    for (const char* sharp : {"bf-pixel", "gf-pixel", "senpai", "senpai-angry", "spirit"})
        EXPECT_FALSE(HealthIcon(sharp).antialiasing) << sharp;
    for (const char* smooth : {"gf", "bf", "dad", "quillop"}) EXPECT_TRUE(HealthIcon(smooth).antialiasing) << smooth;
}

TEST_F(StageEffectsTest, IconFollowsItsTrackerEvenWithoutARow) {
    // "nobody" has no row and so no current animation, yet tracking has to work the same for it.
    for (const char* name : {"dad", "nobody"}) {
        SCOPED_TRACE(name);
        HealthIcon icon(name);
        auto row = std::make_shared<engine::Sprite>(100, 200);
        row->width = 50;
        icon.setPosition(7, 8);
        icon.update(0.1);
        EXPECT_DOUBLE_EQ(icon.x, 7); // nothing tracked yet

        icon.sprTracker = row;
        icon.update(0.1);
        // The icon sits 10 pixels right of the tracked sprite's right edge and 30 above its top:
        // 100 + 50 + 10 = 160 and 200 - 30 = 170.
        EXPECT_DOUBLE_EQ(icon.x, 160);
        EXPECT_DOUBLE_EQ(icon.y, 170);
        row->x = 300;
        row->y = 40;
        icon.update(0.1);
        EXPECT_DOUBLE_EQ(icon.x, 360);
        EXPECT_DOUBLE_EQ(icon.y, 10);

        // Once released, the icon keeps its last place. Had it still followed, x would become 0 +
        // 50 + 10 = 60.
        icon.sprTracker.reset();
        row->x = 0;
        icon.update(0.1);
        EXPECT_DOUBLE_EQ(icon.x, 360);
    }
    HealthIcon unknown("nobody");
    EXPECT_EQ(unknown.animation.curAnim(), nullptr);
}

TEST_F(StageEffectsTest, DancersHalvesUseTheirIndexLists) {
    // Builds the expected names for an inclusive index range, in the four-digit form the fixture
    // writes.
    const auto numbered = [](const std::string& prefix, int first, int last) {
        std::vector<std::string> names;
        char digits[16];
        for (int i = first; i <= last; ++i) {
            std::snprintf(digits, sizeof digits, "%04d", i);
            names.push_back(prefix + digits);
        }
        return names;
    };
    BackgroundDancer dancer(10, 20);
    EXPECT_EQ(frameNames(dancer, "danceLeft"), numbered("bg dancer sketch PINK", 0, 14));
    EXPECT_EQ(frameNames(dancer, "danceRight"), numbered("bg dancer sketch PINK", 15, 29));
    EXPECT_EQ(dancer.animation.curAnim()->name, "danceLeft");
    EXPECT_TRUE(dancer.antialiasing);
    EXPECT_DOUBLE_EQ(dancer.x, 10);

    BackgroundGirls girls(-100, 190);
    // The left half stops at 13 while the right one starts at 15, so frame 14 belongs to neither.
    // The dancer above splits its 30 frames without a gap.
    EXPECT_EQ(frameNames(girls, "danceLeft"), numbered("BG girls group", 0, 13));
    EXPECT_EQ(frameNames(girls, "danceRight"), numbered("BG girls group", 15, 29));
    EXPECT_FALSE(girls.antialiasing);
    EXPECT_DOUBLE_EQ(girls.animation.getByName("danceLeft")->frameRate(), 24);
    EXPECT_FALSE(girls.animation.getByName("danceRight")->looped);
}

TEST_F(StageEffectsTest, DancersAlternateAndRestartTheirHalves) {
    BackgroundDancer dancer(0, 0);
    // dance() turns danceDir over first and then picks the half: the new dancer goes from false to
    // true, which means danceRight.
    dancer.dance();
    EXPECT_EQ(dancer.animation.curAnim()->name, "danceRight");
    EXPECT_TRUE(dancer.danceDir);
    // Moves the animation off frame 0; without this, the later checks for frame 0 could not show a
    // restart.
    dancer.update(0.2);
    EXPECT_GT(dancer.animation.curAnim()->curFrame(), 0);
    dancer.dance();
    EXPECT_EQ(dancer.animation.curAnim()->name, "danceLeft");
    EXPECT_EQ(dancer.animation.curAnim()->curFrame(), 0);
    dancer.update(0.2);
    // Setting the flag by hand makes dance() turn it back to false, so danceLeft is chosen twice
    // in a row.
    dancer.danceDir = true; // the same half again restarts it too
    dancer.dance();
    EXPECT_EQ(dancer.animation.curAnim()->name, "danceLeft");
    EXPECT_EQ(dancer.animation.curAnim()->curFrame(), 0);
}

TEST_F(StageEffectsTest, ScaredGirlsDanceTheDissuadedHalves) {
    BackgroundGirls girls(0, 0);
    // getScared() swaps the frames behind both halves and also dances once, which is why
    // danceRight is current with no dance() call here.
    girls.getScared();
    EXPECT_EQ(girls.animation.curAnim()->name, "danceRight");
    EXPECT_EQ(frameNames(girls, "danceRight").front(), "BG fangirls dissuaded0015");
    girls.dance();
    EXPECT_EQ(frameNames(girls, "danceLeft").back(), "BG fangirls dissuaded0013");
    EXPECT_EQ(girls.animation.curAnim()->name, "danceLeft");
}

TEST_F(StageEffectsTest, WaveEffectFeedsTheShaderUniforms) {
    WiggleEffect wave;
    // The reference is taken once and read to the end, so the setters must write to this same
    // shader object and not replace it.
    const WiggleShader& shader = *wave.shader();
    // The effect already reports DREAMY, but the type has not been sent to the shader: its integer
    // uniforms are still empty below.
    EXPECT_EQ(wave.effectType(), WiggleEffectType::DREAMY);
    EXPECT_DOUBLE_EQ(shader.getFloat("uTime"), 0);
    // Nothing but the clock has a value until a setter runs.
    EXPECT_EQ(shader.floats().size(), 1u);
    EXPECT_TRUE(shader.ints().empty());

    wave.update(600);
    wave.update(0.5);
    // The clock adds up the elapsed times and is not wrapped, even after ten minutes.
    EXPECT_DOUBLE_EQ(shader.getFloat("uTime"), 600.5);

    struct Case {
        WiggleEffectType type;
        int ordinal;
    };
    for (const Case k : {Case{WiggleEffectType::DREAMY, 0}, Case{WiggleEffectType::WAVY, 1},
                         Case{WiggleEffectType::HEAT_WAVE_HORIZONTAL, 2}, Case{WiggleEffectType::HEAT_WAVE_VERTICAL, 3},
                         Case{WiggleEffectType::FLAG, 4}}) {
        EXPECT_EQ(wave.set_effectType(k.type), k.type);
        // The uniform receives the enumerator's position, so reordering the enum would change the
        // number sent for a type.
        EXPECT_EQ(shader.getInt("effectType"), k.ordinal);
    }
    EXPECT_DOUBLE_EQ(wave.set_waveSpeed(2), 2);
    EXPECT_DOUBLE_EQ(wave.set_waveFrequency(5), 5);
    EXPECT_DOUBLE_EQ(wave.set_waveAmplitude(0.1), 0.1);
    EXPECT_DOUBLE_EQ(shader.getFloat("uSpeed"), 2);
    EXPECT_DOUBLE_EQ(shader.getFloat("uFrequency"), 5);
    EXPECT_DOUBLE_EQ(shader.getFloat("uWaveAmplitude"), 0.1);
    EXPECT_DOUBLE_EQ(wave.waveAmplitude(), 0.1);
}

TEST_F(StageEffectsTest, ClassesAreReachableByName) {
    using engine::Reflection;
    using engine::Value;
    for (const char* name : {"Character", "Boyfriend", "HealthIcon", "DialogueBox", "BackgroundDancer",
                             "BackgroundGirls", "WiggleEffect", "WiggleShader"})
        EXPECT_NE(Reflection::find(name), nullptr) << name;

    // The list holds the constructor arguments in order: x, y and the character name.
    auto spooky = Reflection::create("Character", {Value(1.0), Value(2.0), Value("spooky")});
    ASSERT_NE(spooky, nullptr);
    EXPECT_EQ(Reflection::get(*spooky, "curCharacter").asString(), "spooky");
    EXPECT_FALSE(Reflection::get(*spooky, "isPlayer").asBool());
    Reflection::call(*spooky, "dance");
    EXPECT_EQ(static_cast<Character&>(*spooky).animation.curAnim()->name, "danceLeft");

    auto player = Reflection::create("Boyfriend", {Value(0.0), Value(0.0), Value()}); // null name is "bf"
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Reflection::get(*player, "curCharacter").asString(), "bf");
    EXPECT_TRUE(Reflection::set(*player, "stunned", Value(true)));
    EXPECT_TRUE(Reflection::get(*player, "stunned").asBool());
    Reflection::call(*player, "playAnim", {Value("singUP")});
    // The offset belongs to bf's singUP, so it shows that the call by name reached playAnim with
    // its argument.
    EXPECT_DOUBLE_EQ(static_cast<Character&>(*player).offset.x, -29);

    auto girls = Reflection::create("BackgroundGirls", {Value(0.0), Value(0.0)});
    Reflection::call(*girls, "getScared");
    // The flag starts false and the single dance inside getScared() turns it to true.
    EXPECT_TRUE(Reflection::get(*girls, "danceDir").asBool());

    auto wave = Reflection::create("WiggleEffect");
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(Reflection::set(*wave, "effectType", Value("FLAG")));
    EXPECT_TRUE(Reflection::set(*wave, "waveAmplitude", Value(0.25)));
    // An unknown type name is refused and leaves the earlier value alone, so the uniform still
    // holds 4 for FLAG below.
    EXPECT_FALSE(Reflection::set(*wave, "effectType", Value("SIDEWAYS")));
    auto& effect = static_cast<WiggleEffect&>(*wave);
    // Reading the uniforms rather than the fields shows that a write by name goes through the
    // setters.
    EXPECT_EQ(effect.shader()->getInt("effectType"), 4);
    EXPECT_DOUBLE_EQ(effect.shader()->getFloat("uWaveAmplitude"), 0.25);
    EXPECT_EQ(Reflection::get(*wave, "effectType").asString(), "FLAG");
}

} // namespace
