// The story menus' sprites: the week titles' glide and flash, and the menu characters' table.
#include "MenuFixture.h"
#include "characters/CharacterRecords.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/MenuItem1.h"
#include "menus/StoryWeeks.h"

#include "engine/core/Animation.h"
#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using MenuSprites = MenuFixture;

// The period is counted in frames: a tenth of a second is 12 frames at 1/120 and 29 at 1/290.
TEST_F(MenuSprites, TheFlashPeriodIsATenthOfASecondAndNeverZero) {
    struct Case {
        double frameSeconds;
        int period;
    };
    // A frame of 0.5 seconds would give 0 frames and is raised to 1, since a period of 0 could not
    // be used as a divisor. Zero or negative frame times give 12, the value for 120 frames a
    // second.
    for (const Case c : {Case{1.0 / 120, 12}, Case{1.0 / 60, 6}, Case{1.0 / 290, 29}, Case{0.1, 1}, Case{0.5, 1},
                         Case{0, 12}, Case{-1, 12}})
        EXPECT_EQ(MenuItem::flashPeriod(c.frameSeconds), c.period) << c.frameSeconds;
}

// The share is 0.17 * 60 / cap, which is 0.085 at 120 and about 0.035 at 290. A cap of 0 is
// treated like 120. The share follows the saved cap and not the elapsed time, which is 1/120 in
// every case here.
TEST_F(MenuSprites, ATitleGlidesAFixedShareOfTheDistancePerFrame) {
    struct Case {
        double fpsCap;
        double share;
    };
    for (const Case c : {Case{120, 0.085}, Case{290, 0.17 * 60 / 290}, Case{0, 0.085}}) {
        SCOPED_TRACE(c.fpsCap);
        engine::G::save().data.set("fpsCap", engine::Dynamic(c.fpsCap));
        MenuItem item(0, 0, 1);
        item.update(1.0 / 120);
        // The title starts at y 0 and aims at 480, so at a cap of 120 the first update moves it by
        // 480 * 0.085 = 40.8.
        EXPECT_NEAR(item.y, 480 * c.share, 1e-9);
        for (int i = 0; i < 3000; ++i) item.update(1.0 / 120);
        EXPECT_NEAR(item.y, 480, 1e-6);
        // Titles stand 120 apart, counted from 480: a targetY of 2 gives 480 + 2 * 120 = 720.
        item.targetY = 2;
        for (int i = 0; i < 3000; ++i) item.update(1.0 / 120);
        EXPECT_NEAR(item.y, 720, 1e-6);
    }
}

TEST_F(MenuSprites, AChosenTitleFlashesWhiteAndCyan) {
    // The mask drops the alpha byte, so that colours are compared by red, green and blue alone.
    constexpr engine::ColorValue cyan = 0xFF33FFFF & 0xFFFFFF;
    constexpr engine::ColorValue white = 0xFFFFFFFF & 0xFFFFFF;
    for (const bool flashing : {true, false}) {
        SCOPED_TRACE(flashing ? "flashing lights on" : "flashing lights off");
        engine::G::save().data.set("flashing", engine::Dynamic(flashing));
        MenuItem item(0, 0, 0);
        // Fixes the flash period at 12 frames, so that the expected colours do not depend on a
        // measured frame time.
        item.fakeFramerate = 12;
        item.week->color = white;
        // Updates before startFlashing() must not move the counter: it has to read 1 after the
        // first update that follows the start.
        for (int i = 0; i < 5; ++i) item.update(1.0 / 120);
        EXPECT_EQ(item.week->color & 0xFFFFFF, white) << "white until chosen";
        item.startFlashing();
        for (int counter = 1; counter <= 30; ++counter) {
            item.update(1.0 / 120);
            ASSERT_EQ(item.flashingInt, counter);
            // The second half of each period is cyan: counters 6 to 11 and 18 to 23, with white
            // between. With flashing lights off the title turns cyan at 6 and stays so, which
            // gives one change instead of a flicker.
            const bool cyanFrame = counter % 12 >= 6;
            const engine::ColorValue expected = flashing ? (cyanFrame ? cyan : white) : (counter >= 6 ? cyan : white);
            EXPECT_EQ(item.week->color & 0xFFFFFF, expected) << "counter " << counter;
        }
    }
}

// For the same week number 0 the base title loads week0 and the crossover title week1.
TEST_F(MenuSprites, TheCrossoverTitlesShowTheImageOneNumberUp) {
    const MenuItem base(0, 0, 0);
    const MenuItem1 crossover(0, 0, 0);
    ASSERT_TRUE(base.week->graphic());
    ASSERT_TRUE(crossover.week->graphic());
    EXPECT_NE(base.week->graphic()->key().find("storymenu/week0"), std::string::npos);
    EXPECT_NE(crossover.week->graphic()->key().find("storymenu/week1"), std::string::npos);
    auto byName = engine::Reflection::create("MenuItem1", {engine::Value(0.0), engine::Value(0.0), engine::Value(2)});
    ASSERT_TRUE(byName);
    // The class is also reachable by name, where its target is called targetY1. Writing that field
    // has to arrive in the targetY that the shared movement code reads.
    EXPECT_TRUE(engine::Reflection::set(*byName, "targetY1", engine::Value(3.0)));
    EXPECT_DOUBLE_EQ(static_cast<MenuItem1&>(*byName).targetY, 3);
}

// Each class exposes its sprite under a name of its own, "week" or "week1", but both must give the
// very sprite held in the week member. Comparing pointers rules out a second sprite behind the
// alias.
TEST_F(MenuSprites, BothTitlesNameTheirImageSpriteByName) {
    const std::pair<const char*, const char*> classes[] = {{"MenuItem", "week"}, {"MenuItem1", "week1"}};
    for (const auto& [className, member] : classes) {
        auto item = engine::Reflection::create(className, {engine::Value(0.0), engine::Value(0.0), engine::Value(1)});
        ASSERT_TRUE(item) << className;
        EXPECT_TRUE(engine::Reflection::hasField(*item, member)) << className << "." << member;
        const engine::Value image = engine::Reflection::get(*item, member);
        EXPECT_EQ(image.asBasic().get(), static_cast<MenuItem&>(*item).week.get()) << className << "." << member;
    }
}

// Guards against a week table that names a character the menu cannot show.
TEST_F(MenuSprites, EveryCharacterOfTheWeekTablesHasASettingAndAnAnimation) {
    MenuCharacter character(0, 0, 1, false);
    for (const auto* weeks : {&StoryWeeks::base(), &StoryWeeks::crossover()})
        for (const StoryWeek& week : *weeks)
            for (const std::string& id : week.characters) {
                // An empty id means that the slot stays hidden, so it needs neither a setting nor
                // an animation.
                if (id.empty()) continue;
                EXPECT_TRUE(MenuCharacter::settings().count(id)) << id;
                EXPECT_TRUE(character.animation.exists(id)) << id;
            }
    // The cheers do not stand in the week tables, so the loop above would not notice if one were
    // gone.
    for (const char* cheer : {"quillopConfirm", "bfConfirm"}) EXPECT_TRUE(character.animation.exists(cheer)) << cheer;
}

// The menu table the character records give: every setting, and the sheet's animations in the
// order they are added (each character's, then its cheer), the two cheers crossed over by name.
TEST_F(MenuSprites, TheRecordsGiveTheMenuTableAndTheSheetsAnimationOrder) {
    struct Setting {
        const char* id;
        int x;
        int y;
        double scale;
        bool flipped;
    };
    const Setting settings[] = {
        {"bf", 0, -20, 1.0, true},
        {"gf", 50, 80, 1.5, true},
        {"dad", -15, 130, 1.0, false},
        {"spooky", 20, 30, 1.0, false},
        {"pico", 0, 0, 1.0, true},
        {"mom", -30, 140, 0.85, false},
        {"parents-christmas", 100, 130, 1.8, false},
        {"senpai", -40, -45, 1.4, false},
        {"quillop", 0, -45, 0.9, false},
        {"sunny", -40, -45, 1.0, false},
        {"onion", 40, 50, 1.5, false},
        {"mooselini", 0, 0, 1.0, false},
        {"fleaswallow", 5, 20, 1.0, false},
    };
    // The size check finds settings that the table lacks, and the loop finds those that the table
    // has but the records do not give.
    EXPECT_EQ(MenuCharacter::settings().size(), std::size(settings));
    for (const Setting& want : settings) {
        SCOPED_TRACE(want.id);
        const auto found = MenuCharacter::settings().find(want.id);
        ASSERT_NE(found, MenuCharacter::settings().end());
        EXPECT_EQ(found->second.x, want.x);
        EXPECT_EQ(found->second.y, want.y);
        EXPECT_DOUBLE_EQ(found->second.scale, want.scale);
        EXPECT_EQ(found->second.flipped, want.flipped);
    }

    struct Animation {
        const char* name;
        const char* prefix;
        bool looped;
    };
    // The entries with looped false are the two cheers. That flag also serves below to pick out
    // the characters proper.
    const Animation animations[] = {
        {"bf", "BF idle dance white", true},
        {"quillopConfirm", "BF HEY!!", false},
        {"gf", "GF Dancing Beat WHITE", true},
        {"dad", "Dad idle dance BLACK LINE", true},
        {"spooky", "spooky dance idle BLACK LINES", true},
        {"pico", "Pico Idle Dance", true},
        {"mom", "Mom Idle BLACK LINES", true},
        {"parents-christmas", "Parent Christmas Idle", true},
        {"senpai", "SENPAI idle Black Lines", true},
        {"quillop", "Quillop BLACK LINE", true},
        {"bfConfirm", "Quillop HEY", false},
        {"sunny", "Sunny BLACK LINES", true},
        {"onion", "Onion BLACK LINE", true},
        {"mooselini", "Mooselini BLACK LINE", true},
        {"fleaswallow", "Fleaswallow BLACK LINE", true},
    };
    // The sheet adds each character's animation, then its cheer, by the places of the records.
    std::vector<std::string> byPlace(std::size(settings));
    for (const CharacterRecord& r : CharacterRecords::all()) {
        // A negative place marks a record that has no part in the menu.
        if (r.menu.place < 0) continue;
        ASSERT_LT(static_cast<std::size_t>(r.menu.place), byPlace.size()) << r.name();
        // The slot has to be empty before it is written, otherwise two records claim one place and
        // the later would silently replace the earlier.
        EXPECT_EQ(byPlace[static_cast<std::size_t>(r.menu.place)], "") << r.name() << " shares its place";
        byPlace[static_cast<std::size_t>(r.menu.place)] = r.name();
    }
    std::vector<std::string> order;
    for (const Animation& want : animations)
        if (want.looped) order.emplace_back(want.name);
    // Besides a wrong order this finds a gap, because a place that no record took is still an
    // empty text.
    EXPECT_EQ(byPlace, order);

    MenuCharacter character(0, 0, 1, false);
    for (const Animation& want : animations) {
        SCOPED_TRACE(want.name);
        const engine::Animation* got = character.animation.getByName(want.name);
        ASSERT_NE(got, nullptr);
        ASSERT_FALSE(got->frames.empty());
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // frame's name begins with the prefix.
        EXPECT_EQ(character.frames()->at(got->frames.front())->name.rfind(want.prefix, 0), 0u);
        EXPECT_EQ(got->looped, want.looped);
        EXPECT_DOUBLE_EQ(got->frameRate(), 24);
    }
}

// One slot goes through several characters in turn, so that anything left over from the one before
// would show up in the checks.
TEST_F(MenuSprites, SetCharacterPlacesSizesAndFacesTheCharacter) {
    MenuCharacter slot(0, 0, 0.5, true);
    const double hitbox = slot.width;

    slot.setCharacter("dad");
    EXPECT_TRUE(slot.visible);
    EXPECT_EQ(slot.animation.name(), "dad");
    EXPECT_DOUBLE_EQ(slot.offset.x, -15);
    EXPECT_DOUBLE_EQ(slot.offset.y, 130);
    // The sprite is flipped when the character's setting and the slot's differ: dad (false) in a
    // slot of true is flipped, bf (true) is not. The unflipped slot below gives the opposite for
    // bf.
    EXPECT_TRUE(slot.flipX) << "dad faces false, the slot true";

    slot.setCharacter("");
    EXPECT_FALSE(slot.visible);
    EXPECT_EQ(slot.animation.name(), "dad") << "hiding leaves the animation";

    slot.setCharacter("bf");
    EXPECT_FALSE(slot.flipX) << "bf faces true like the slot";
    MenuCharacter unflipped(0, 0, 0.5, false);
    unflipped.setCharacter("bf");
    EXPECT_TRUE(unflipped.flipX);

    slot.setCharacter("gf");
    // Setting the same id again must not scale the already scaled sprite, so the size has to be
    // worked out from the constructed width and not from the current one.
    const double drawn = slot.scale.x;
    slot.setCharacter("gf");
    EXPECT_DOUBLE_EQ(slot.scale.x, drawn) << "the same id twice gives the same size";
    EXPECT_DOUBLE_EQ(slot.width, hitbox) << "the hit box stays as constructed";
    // The drawn width is the constructed width times the setting's scale, 1.5 for gf, cut to a
    // whole number.
    EXPECT_NEAR(slot.scale.x * slot.frameWidth, std::trunc(hitbox * 1.5), 1e-6);

    traces.clear();
    // An unknown id keeps the character that was shown before and leaves one trace.
    slot.setCharacter("nobody");
    EXPECT_EQ(slot.animation.name(), "gf") << "an unknown id changes nothing";
    EXPECT_EQ(tracedCount("no menu character \"nobody\""), 1);
}

} // namespace
