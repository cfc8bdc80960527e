/*
 * Steps a sprite trail and a typewriter text by hand, with no game loop, so each check depends
 * only on the elapsed times passed to update(). The trail counts updates, while the text adds up
 * seconds.
 */
#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/TypeText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(Trail, RecordsTheTargetEveryDelayUpdatesAndFadesOlderImages) {
    auto target = std::make_shared<engine::Sprite>();
    target->makeGraphic(8, 8);
    engine::Trail trail(target, nullptr, 4, 24, 0.3, 0.069);
    ASSERT_EQ(trail.length(), 4u);
    for (const auto& image : trail.members) EXPECT_FALSE(image->visible);

    // Each pass is one delay of 24 updates: 23 that must leave the newest image alone, then the
    // one that records. After 23 updates of pass 3 the newest image still shows x = 20; the next
    // update makes it 30.
    for (int record = 1; record <= 6; ++record) {
        target->x = record * 10;
        target->offset.set(record, 0);
        for (int i = 0; i < 23; ++i) trail.update(1.0 / 120);
        EXPECT_EQ(trail.members[0]->x, record == 1 ? 0 : (record - 1) * 10) << "not yet recorded";
        trail.update(1.0 / 120);
        EXPECT_EQ(trail.members[0]->x, record * 10);
        EXPECT_EQ(trail.members[0]->offset.x, record);
    }
    // Newest first, each older one fainter; only the last four records stay.
    const double alphas[4] = {0.3, 0.231, 0.162, 0.093};
    // Six records went into four images, so x reads 60, 50, 40, 30, and alpha drops by 0.069 an
    // image from 0.3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(trail.members[size_t(i)]->visible);
        EXPECT_DOUBLE_EQ(trail.members[size_t(i)]->x, (6 - i) * 10);
        EXPECT_NEAR(trail.members[size_t(i)]->alpha, alphas[i], 1e-9);
    }
    trail.resetTrail();
    for (const auto& image : trail.members) EXPECT_FALSE(image->visible);
}

TEST(TypeText, TypesOneCharacterPerDelayWithSoundsAndCompletesOnce) {
    engine::TypeText text(0, 0, 300, "", 16);
    int sounds = 0, completed = 0;
    text.sounds = {[&] { ++sounds; }};
    text.resetText("h\xC3\xA9llo"); // five characters, the second two bytes long
    EXPECT_EQ(text.text(), "");
    text.start(0.04, true, [&] { ++completed; });
    text.update(0.03);
    EXPECT_EQ(text.text(), "");
    text.update(0.02); // 0.05 s: one character
    EXPECT_EQ(text.text(), "h");
    text.update(0.04);
    EXPECT_EQ(text.text(), "h\xC3\xA9"); // never half a character
    EXPECT_EQ(sounds, 2);
    text.paused = true;
    text.update(1.0);
    EXPECT_EQ(text.text(), "h\xC3\xA9");
    text.paused = false;
    // At 0.04 s a character, 0.2 s has time for five, but only three are left; the surplus must
    // not complete the text twice.
    text.update(0.2);
    EXPECT_EQ(text.text(), "h\xC3\xA9llo");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(text.typing());
    text.update(0.2);
    EXPECT_EQ(completed, 1);

    // A restart types the next line from its first character.
    text.resetText("ok");
    // No callback is passed here, yet completed reaches 2 below: the callback given to the earlier
    // start() stays in place.
    text.start(0.04, true);
    text.skip();
    EXPECT_EQ(text.text(), "ok");
    EXPECT_EQ(completed, 2);
}

} // namespace
