// The layout editor: the rating sprite's first place, dragging it with the mouse while the game
// camera is zoomed, dropping over and away from it, R, the receptor rows and Back.
#include "OptionsFixture.h"
#include "frame/TolvanEngineData.h"
#include "options/GameplayCustomizeState.h"
#include "options/OptionsMenu.h"

#include "engine/core/Camera.h"
#include "engine/core/Sprite.h"
#include "engine/media/Key.h"

using engine::Key;

namespace {

// Each test sets its save keys, calls open(), then changes the global mouse or keyboard and
// advances a frame with step(), which is when the editor reads the new input. Checks on the sprite
// or the save only mean something after that step.
class LayoutEditorTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Runs before any test body, so a test that needs other values sets them between this and
        // open(), where the editor first reads them.
        TolvanEngineData::initSave();
    }
    GameplayCustomizeState& open() {
        startGame([] { return std::make_shared<GameplayCustomizeState>(); });
        step();
        editor = screen<GameplayCustomizeState>();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    // The pointer on the game screen, moved (and the button changed) for the next frame.
    void pointer(double x, double y) { engine::Mouse::global().moveTo(x, y); }
    void button(bool down) {
        if (down)
            engine::Mouse::global().pressButton();
        else
            engine::Mouse::global().releaseButton();
    }
    // The point a drag pins to the pointer. It is derived from the live width and height, so the
    // checks hold for whatever size the rating image has.
    engine::Point sickCentreBottom() const {
        return {editor->sick->x + editor->sick->width / 2, editor->sick->y + editor->sick->height};
    }

    // Filled by open() and null before it, so sickCentreBottom() needs open() first. Sharing
    // ownership keeps the editor readable after the game has moved on to another screen.
    std::shared_ptr<GameplayCustomizeState> editor;
};

} // namespace

TEST_F(LayoutEditorTest, TheFirstVisitShowsTheDefaultPlaceAndWritesIt) {
    open();
    EXPECT_EQ(editor->defaultX, 569);
    EXPECT_EQ(editor->defaultY, 310);
    EXPECT_EQ(editor->sick->x, 569);
    EXPECT_EQ(editor->sick->y, 310);
    EXPECT_EQ(data().get("changedHitX").asNumber(), 569);
    EXPECT_EQ(data().get("changedHitY").asNumber(), 310);
    // The default coordinates are written while the flag stays false, so the flag and not the
    // presence of coordinates marks a place the player chose.
    EXPECT_FALSE(data().get("changedHit").asBool());
    EXPECT_FALSE(storedSave().has("changedHitX")) << "the editor never flushes";
    EXPECT_TRUE(engine::Mouse::global().visible);
    ASSERT_EQ(editor->strumLineNotes->length(), 8u);
    EXPECT_EQ(editor->playerStrums->length(), 4u);
    EXPECT_EQ(editor->strumLineNotes->members[0]->x, 50);
    EXPECT_EQ(editor->strumLineNotes->members[4]->x, 690);
    // The second group of four starts 640 to the right of the first, and lanes are 112 apart, so
    // the last one stands at 690 + 336 = 1026.
    EXPECT_EQ(editor->strumLineNotes->members[7]->x, 690 + 3 * 112);
    EXPECT_EQ(editor->strumLineNotes->members[0]->y, 0);
}

TEST_F(LayoutEditorTest, AStoredPlaceIsShownAndBadCoordinatesReadAsZero) {
    data().set("changedHit", true);
    data().set("changedHitX", 100.5);
    // Text in place of a number must read as 0, while the fractional x beside it is kept without
    // rounding.
    data().set("changedHitY", "far");
    open();
    EXPECT_EQ(editor->sick->x, 100.5);
    EXPECT_EQ(editor->sick->y, 0);
}

TEST_F(LayoutEditorTest, DownscrollPutsTheStrumLineAndReceptorsAtTheBottom) {
    data().set("downscroll", true);
    open();
    step();
    EXPECT_EQ(editor->strumLine->y, 555);
    for (const auto& receptor : editor->strumLineNotes->members) EXPECT_EQ(receptor->y, 555);
}

// The game camera is zoomed to 0.9 and scrolled to the opponent; the rating is on the HUD, and it
// must stay under the pointer all through a drag.
TEST_F(LayoutEditorTest, DraggingKeepsTheSpriteUnderThePointerAndADropStoresItsPlace) {
    open();
    ASSERT_NEAR(engine::G::camera()->zoom, 0.9, 1e-9);
    // The sprite is grabbed by its middle, yet the checks below expect its bottom centre under the
    // pointer: the drag snaps to that point and does not keep the grab offset.
    pointer(569 + editor->sick->width / 2, 310 + editor->sick->height / 2);
    button(true);
    step();
    const std::pair<double, double> road[] = {{700, 400}, {900, 520}, {1100, 650}, {300, 200}};
    for (const auto& [x, y] : road) {
        pointer(x, y);
        step();
        EXPECT_EQ(sickCentreBottom().x, x);
        EXPECT_EQ(sickCentreBottom().y, y);
    }
    EXPECT_FALSE(data().get("changedHit").asBool()) << "nothing is stored before the drop";
    // The pointer has not moved since (300, 200), so the stored corner is that point less half the
    // width and the full height.
    button(false);
    step();
    EXPECT_TRUE(data().get("changedHit").asBool());
    EXPECT_EQ(data().get("changedHitX").asNumber(), 300 - editor->sick->width / 2);
    EXPECT_EQ(data().get("changedHitY").asNumber(), 200 - editor->sick->height);
}

TEST_F(LayoutEditorTest, ADropAwayFromTheSpriteStoresNothingAndRPutsItBack) {
    open();
    // Far outside the sprite, whose corner is at (569, 310), so moving with the button held must
    // not pick it up.
    pointer(10, 10);
    button(true);
    step();
    pointer(40, 30);
    step();
    button(false);
    step();
    EXPECT_EQ(editor->sick->x, 569);
    EXPECT_FALSE(data().get("changedHit").asBool());

    pointer(569 + 20, 310 + 20);
    button(true);
    step();
    pointer(200, 600);
    step();
    button(false);
    step();
    // Proves that the drag really stored a place. Without it the checks after R would also pass if
    // the sprite had never moved.
    ASSERT_TRUE(data().get("changedHit").asBool());
    press(Key::R);
    EXPECT_EQ(editor->sick->x, 569);
    EXPECT_EQ(editor->sick->y, 310);
    EXPECT_EQ(data().get("changedHitX").asNumber(), 569);
    EXPECT_EQ(data().get("changedHitY").asNumber(), 310);
    EXPECT_FALSE(data().get("changedHit").asBool());
}

TEST_F(LayoutEditorTest, BeatsZoomBothCamerasInAndBackHidesThePointer) {
    open();
    editor->beatHit();
    EXPECT_NEAR(engine::G::camera()->zoom, 0.915, 1e-9);
    EXPECT_NEAR(editor->camHUD->zoom, 1.01, 1e-9);
    step();
    // One frame keeps 95% of the beat's extra zoom: 0.015 becomes 0.01425, so the camera stands at
    // 0.91425 on its way back to 0.9.
    EXPECT_NEAR(engine::G::camera()->zoom, 0.9 + 0.015 * 0.95, 1e-9);
    EXPECT_TRUE(traced("beat"));

    press(Key::ESCAPE);
    EXPECT_FALSE(engine::Mouse::global().visible);
    EXPECT_NE(screen<OptionsMenu>(), nullptr);
}
