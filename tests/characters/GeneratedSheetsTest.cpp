// Every character of the table built from the generated sheets under assets/: each animation
// found with every indexed frame, its rate, loop and offset; the first pose, flip, smoothing and
// scale of each entry. With a GL context, also draws every character in its first pose into one
// picture: into a temporary folder, or to the PNG path in ZQ_CONTACT_SHEET to be looked at by a person.
#include "ExpectedBuilds.h"
#include "GlScene.h"
#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Character.h"
#include "characters/CharacterTable.h"
#include "characters/DialogueBox.h"
#include "characters/HealthIcon.h"
#include "frame/Paths.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/SpriteGroup.h"
#include "engine/core/TimerManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <system_error>

namespace {

class GeneratedSheetsTest : public ::testing::Test {
protected:
    static bool generated() { return std::filesystem::is_directory("assets/shared/images/characters"); }

    // The sheets are large: decode them once, and keep one character of each name alive so
    // later builds find the images in the cache.
    static void SetUpTestSuite() {
        if (!generated()) return;
        engine::Graphic::clearCache();
        Paths::setCurrentLevel("week1"); // as in a song: the week's level, then "shared"
        for (const CharacterEntry& entry : CharacterTable::entries())
            built[entry.name] = std::make_shared<Character>(0, 0, entry.name);
    }
    static void TearDownTestSuite() {
        built.clear();
        Paths::currentLevel.reset();
    }
    void SetUp() override {
        if (!generated()) GTEST_SKIP() << "assets/ has not been generated here (run the assetgen tool first)";
    }

    static inline std::map<std::string, std::shared_ptr<Character>> built;
};

TEST_F(GeneratedSheetsTest, EveryEntryBuildsWithItsAnimations) {
    for (const Built& b : builtTable) {
        SCOPED_TRACE(b.name);
        const CharacterEntry& entry = *CharacterTable::find(b.name);
        const Character& c = *built.at(b.name);
        ASSERT_TRUE(c.frames() && !c.frames()->empty());

        for (const CharacterAnimationDef& def : entry.animations) {
            SCOPED_TRACE(def.name);
            const engine::Animation* a = c.animation.getByName(def.name);
            ASSERT_NE(a, nullptr);
            EXPECT_GT(a->numFrames(), 0);
            if (!def.indices.empty()) {
                EXPECT_EQ(a->numFrames(), static_cast<int>(def.indices.size()));
            }
            EXPECT_DOUBLE_EQ(a->frameRate(), def.frameRate);
            EXPECT_EQ(a->looped, def.looped);
        }
        for (const CharacterOffsetDef& o : entry.offsets)
            EXPECT_EQ(c.animOffsets.at(o.name), (std::array<double, 2>{o.x, o.y})) << o.name;

        ASSERT_NE(c.animation.curAnim(), nullptr);
        EXPECT_EQ(c.animation.curAnim()->name, b.animation);
        EXPECT_EQ(c.flipX, b.flipX);
        EXPECT_EQ(c.antialiasing, b.antialiasing);
        EXPECT_NEAR(c.scale.x, b.scale, 0.02 * b.scale);
        EXPECT_DOUBLE_EQ(c.offset.x, b.offsetX);
        EXPECT_DOUBLE_EQ(c.offset.y, b.offsetY);
    }
}

TEST_F(GeneratedSheetsTest, PlayerPosesHaveTheFramesTheRulesNeed) {
    // A miss returns to idle at frame 10, so the players' idles hold at least 11 frames.
    for (const char* name : {"bf", "bf-car", "bf-christmas", "bf-pixel", "quillop"}) {
        const engine::Animation* idle = built.at(name)->animation.getByName("idle");
        ASSERT_NE(idle, nullptr) << name;
        EXPECT_GE(idle->numFrames(), 11) << name;
    }
}

TEST_F(GeneratedSheetsTest, IconGridHoldsEveryRow) {
    if (!std::filesystem::exists("assets/images/iconGrid.png")) GTEST_SKIP() << "the icon grid has not been generated";
    HealthIcon icon("bf");
    EXPECT_GE(icon.frames()->size(), 33u);
    for (const HealthIcon::Row& row : HealthIcon::rows()) EXPECT_TRUE(icon.animation.exists(row.name)) << row.name;
}

TEST_F(GeneratedSheetsTest, StageSheetsHoldTheDancersAndTheDialogueBox) {
    if (!std::filesystem::exists("assets/week4/images/limo/limoDancer.png") ||
        !std::filesystem::exists("assets/week6/images/weeb/bgFreaks.png") ||
        !std::filesystem::exists("assets/shared/images/weeb/pixelUI/dialogueBox-pixel.png"))
        GTEST_SKIP() << "the stage sheets have not been generated";

    BackgroundDancer dancer(0, 0);
    EXPECT_EQ(dancer.animation.getByName("danceLeft")->numFrames(), 15);
    EXPECT_EQ(dancer.animation.getByName("danceRight")->numFrames(), 15);
    BackgroundGirls girls(0, 0);
    EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14);
    girls.getScared();
    EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15);

    for (const char* song : {"Senpai", "Roses", "Thorns"}) {
        SCOPED_TRACE(song);
        PlayState::SONG = std::make_shared<SongData>();
        PlayState::SONG->song = song;
        DialogueBox box(false, {":dad:hi"});
        ASSERT_TRUE(box.styled());
        EXPECT_GE(box.box->animation.getByName("normalOpen")->numFrames(), 5);
        EXPECT_EQ(box.box->animation.getByName("normal")->numFrames(), 1);
        EXPECT_TRUE(box.portraitLeft->animation.exists("enter"));
        EXPECT_TRUE(box.portraitRight->animation.exists("enter"));
    }
    PlayState::SONG.reset();
    engine::G::timers().clear();
}

TEST_F(GeneratedSheetsTest, ContactSheetOfEveryIdlePose) {
    const char* wanted = std::getenv("ZQ_CONTACT_SHEET");
    const bool kept = wanted && *wanted;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zq-contact-sheet-" + std::to_string(::getpid()));
    const std::string output = kept ? std::string(wanted) : (folder / "contact-sheet.png").string();
    GlScene* scene = GlScene::get();
    if (!scene) GTEST_SKIP() << "no OpenGL 3.3 context here (run with SDL_VIDEODRIVER=offscreen under Mesa)";

    // Five rows of five cells, each character fitted into its cell, in table order.
    constexpr int columns = 5;
    constexpr double cellW = 1280.0 / columns;
    constexpr double cellH = 720.0 / 5;
    engine::SpriteGroup stage;
    int i = 0;
    for (const CharacterEntry& entry : CharacterTable::entries()) {
        auto c = std::make_shared<Character>(0, 0, entry.name);
        const double drawnW = c->frameWidth * std::abs(c->scale.x);
        const double drawnH = c->frameHeight * std::abs(c->scale.y);
        const double fit = std::min(cellW / drawnW, cellH / drawnH) * 0.9;
        c->scale.set(c->scale.x * fit, c->scale.y * fit);
        c->updateHitbox(); // its offset now keeps the scaled frame inside the hit box
        c->x = (i % columns) * cellW + (cellW - c->width) / 2;
        c->y = (i / columns) * cellH + (cellH - c->height) / 2;
        stage.add(c);
        ++i;
    }
    const engine::Screenshot shot = scene->render(stage, 0xFF506070);
    if (!kept) std::filesystem::create_directories(folder);
    const bool saved = shot.savePng(output);
    std::error_code error;
    const bool written = std::filesystem::file_size(output, error) > 0;
    if (!kept) std::filesystem::remove_all(folder, error);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(written) << output;
    if (kept) std::cout << "contact sheet: " << output << "\n";

    // Every cell shows something other than the background.
    for (int cell = 0; cell < 25; ++cell) {
        const int left = int((cell % columns) * cellW);
        const int top = int((cell / columns) * cellH);
        int drawn = 0;
        for (int y = top; y < top + int(cellH); y += 4)
            for (int x = left; x < left + int(cellW); x += 4) drawn += shot.pixel(x, y) != 0xFF506070u;
        EXPECT_GT(drawn, 20) << CharacterTable::entries()[cell].name;
    }
}

} // namespace
