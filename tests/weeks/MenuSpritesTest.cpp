// The story menus' sprites: the week titles' glide and flash, and the menu characters' table.
#include "MenuFixture.h"

#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/MenuItem1.h"
#include "menus/StoryWeeks.h"

#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"

#include <cmath>

namespace {

using MenuSprites = MenuFixture;

TEST_F(MenuSprites, TheFlashPeriodIsATenthOfASecondAndNeverZero) {
    struct Case {
        double frameSeconds;
        int period;
    };
    for (const Case c : {Case{1.0 / 120, 12}, Case{1.0 / 60, 6}, Case{1.0 / 290, 29}, Case{0.1, 1}, Case{0.5, 1},
                         Case{0, 12}, Case{-1, 12}})
        EXPECT_EQ(MenuItem::flashPeriod(c.frameSeconds), c.period) << c.frameSeconds;
}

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
        EXPECT_NEAR(item.y, 480 * c.share, 1e-9);
        for (int i = 0; i < 3000; ++i) item.update(1.0 / 120);
        EXPECT_NEAR(item.y, 480, 1e-6);
        item.targetY = 2;
        for (int i = 0; i < 3000; ++i) item.update(1.0 / 120);
        EXPECT_NEAR(item.y, 720, 1e-6);
    }
}

TEST_F(MenuSprites, AChosenTitleFlashesWhiteAndCyan) {
    constexpr engine::ColorValue cyan = 0xFF33FFFF & 0xFFFFFF;
    constexpr engine::ColorValue white = 0xFFFFFFFF & 0xFFFFFF;
    for (const bool flashing : {true, false}) {
        SCOPED_TRACE(flashing ? "flashing lights on" : "flashing lights off");
        engine::G::save().data.set("flashing", engine::Dynamic(flashing));
        MenuItem item(0, 0, 0);
        item.fakeFramerate = 12;
        item.week->color = white;
        for (int i = 0; i < 5; ++i) item.update(1.0 / 120);
        EXPECT_EQ(item.week->color & 0xFFFFFF, white) << "white until chosen";
        item.startFlashing();
        for (int counter = 1; counter <= 30; ++counter) {
            item.update(1.0 / 120);
            ASSERT_EQ(item.flashingInt, counter);
            const bool cyanFrame = counter % 12 >= 6;
            const engine::ColorValue expected = flashing ? (cyanFrame ? cyan : white) : (counter >= 6 ? cyan : white);
            EXPECT_EQ(item.week->color & 0xFFFFFF, expected) << "counter " << counter;
        }
    }
}

TEST_F(MenuSprites, TheCrossoverTitlesShowTheImageOneNumberUp) {
    const MenuItem base(0, 0, 0);
    const MenuItem1 crossover(0, 0, 0);
    ASSERT_TRUE(base.week->graphic());
    ASSERT_TRUE(crossover.week->graphic());
    EXPECT_NE(base.week->graphic()->key().find("storymenu/week0"), std::string::npos);
    EXPECT_NE(crossover.week->graphic()->key().find("storymenu/week1"), std::string::npos);
    auto byName = engine::Reflection::create("MenuItem1", {engine::Value(0.0), engine::Value(0.0), engine::Value(2)});
    ASSERT_TRUE(byName);
    EXPECT_TRUE(engine::Reflection::set(*byName, "targetY1", engine::Value(3.0)));
    EXPECT_DOUBLE_EQ(static_cast<MenuItem1&>(*byName).targetY, 3);
}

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

TEST_F(MenuSprites, EveryCharacterOfTheWeekTablesHasASettingAndAnAnimation) {
    MenuCharacter character(0, 0, 1, false);
    for (const auto* weeks : {&StoryWeeks::base(), &StoryWeeks::crossover()})
        for (const StoryWeek& week : *weeks)
            for (const std::string& id : week.characters) {
                if (id.empty()) continue;
                EXPECT_TRUE(MenuCharacter::settings().count(id)) << id;
                EXPECT_TRUE(character.animation.exists(id)) << id;
            }
    for (const char* cheer : {"quillopConfirm", "bfConfirm"}) EXPECT_TRUE(character.animation.exists(cheer)) << cheer;
}

TEST_F(MenuSprites, SetCharacterPlacesSizesAndFacesTheCharacter) {
    MenuCharacter slot(0, 0, 0.5, true);
    const double hitbox = slot.width;

    slot.setCharacter("dad");
    EXPECT_TRUE(slot.visible);
    EXPECT_EQ(slot.animation.name(), "dad");
    EXPECT_DOUBLE_EQ(slot.offset.x, -15);
    EXPECT_DOUBLE_EQ(slot.offset.y, 130);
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
    const double drawn = slot.scale.x;
    slot.setCharacter("gf");
    EXPECT_DOUBLE_EQ(slot.scale.x, drawn) << "the same id twice gives the same size";
    EXPECT_DOUBLE_EQ(slot.width, hitbox) << "the hit box stays as constructed";
    EXPECT_NEAR(slot.scale.x * slot.frameWidth, std::trunc(hitbox * 1.5), 1e-6);

    traces.clear();
    slot.setCharacter("nobody");
    EXPECT_EQ(slot.animation.name(), "gf") << "an unknown id changes nothing";
    EXPECT_EQ(traced("no menu character \"nobody\""), 1);
}

} // namespace
