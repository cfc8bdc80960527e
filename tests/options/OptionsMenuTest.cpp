// The options screen driven by keys: the category and entry lists, the cursor's wrap, Left and
// Right on the offset and on values with and without Shift, Reset, Accept, Back, the bottom
// line and the save written in every update.
#include "options/OptionsMenu.h"

#include "OptionsFixture.h"
#include "frame/TolvanEngineData.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"

#include "engine/media/Key.h"
#include "engine/render/Text.h"

using engine::Key;

namespace {

// Runs the real options screen as the game's first screen and judges it from outside: keys go in,
// and the row texts, the cursor, the bottom line and the save come out. Key changes take effect
// only when a frame is stepped, so each test pairs its input with steps before it reads anything.
class OptionsMenuTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Done before the menu exists, because the row texts are built from saved values such as
        // downscroll.
        TolvanEngineData::initSave();
        startGame([] { return std::make_shared<OptionsMenu>(); });
        step();
        menu = screen<OptionsMenu>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // Gives up this share of the screen before the base class resets the settings and statics;
        // otherwise the menu would outlive them.
        menu.reset();
        ScreenFixture::TearDown();
    }
    // Empty slots are skipped, so an index here matches the one in members only while no slot is
    // empty.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& row : menu->grpControls->members)
            if (row) out.push_back(row->text);
        return out;
    }
    std::string line() const { return OptionsMenu::versionShit->text(); }
    double offset() const { return data().get("offset").asNumber(); }
    // Changes only the key state; no frame passes until the test steps, which lets several keys go
    // down for the same frame.
    void hold(int key) { engine::Keyboard::global().press(key); }
    void let(int key) { engine::Keyboard::global().release(key); }
    // Opens category `index` from the category list.
    void openCategory(int index) {
        while (menu->curSelected != index) press(Key::DOWN);
        // The cursor stands on the wanted row by now. Down wraps from the last row to the first,
        // so 0 to 2 can be reached from any row, while an index outside the list would never end
        // the loop.
        press(Key::ENTER);
    }

    std::shared_ptr<OptionsMenu> menu;
};

} // namespace

TEST_F(OptionsMenuTest, StartsOnTheCategoriesWithTheOffsetLine) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"Gameplay", "Appearance", "Misc"}));
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - none");
    for (const auto& row : menu->grpControls->members) EXPECT_EQ(row->alpha, 1.0);
    EXPECT_EQ(OptionsMenu::instance, menu.get());
    // Up from row 0 wraps to row 2, and this first move also replaces the initial "none" in the
    // line.
    press(Key::UP);
    EXPECT_EQ(menu->curSelected, 2);
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - Please select a category");
    press(Key::DOWN);
    EXPECT_EQ(menu->curSelected, 0);
}

TEST_F(OptionsMenuTest, EveryCategoryListsItsEntriesAndBackReturnsToGameplay) {
    const std::vector<std::vector<std::string>> expected = {
        {"Key Bindings", "Upscroll", "Ghost Tapping", "Safe Frames", "FPS Cap", "Scroll Speed",
         "Accuracy Mode: Complex", "Reset Button off", "Customize Gameplay"},
        {"Distractions on", "FPS Rainbow off", "Accuracy on", "NPS Display off", "Song Position off",
         "CPU Strums stay static"},
        {"FPS Counter off", "Load replays", "Flashing Lights on", "Watermarks on", "BotPlay off"},
    };
    for (int category = 0; category < 3; ++category) {
        SCOPED_TRACE(category);
        // Works for each pass because Back has put the cursor on row 0 again.
        openCategory(category);
        EXPECT_TRUE(menu->isCat);
        EXPECT_EQ(menu->curSelected, 0);
        EXPECT_EQ(rows(), expected[static_cast<std::size_t>(category)]);
        press(Key::ESCAPE);
        EXPECT_FALSE(menu->isCat);
        EXPECT_EQ(menu->curSelected, 0);
        EXPECT_EQ(rows(), (std::vector<std::string>{"Gameplay", "Appearance", "Misc"}));
    }
    // On the category list Back leaves the screen instead of closing a category.
    press(Key::ESCAPE);
    step();
    EXPECT_NE(screen<MainMenuState>(), nullptr);
}

TEST_F(OptionsMenuTest, TheFirstEntryHasNoDescriptionAndValueEntriesShowTheirValue) {
    press(Key::DOWN);
    press(Key::UP);
    openCategory(0);
    // Opening a category does not refresh the line, so it still shows the category list's text
    // until the cursor moves.
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - Please select a category");
    press(Key::DOWN);
    press(Key::UP);
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - ");
    // From row 0 to row 3, Safe Frames; its value of 10 is what the fixture saved under "frames".
    for (int i = 0; i < 3; ++i) press(Key::DOWN);
    EXPECT_EQ(line(),
              "Safe Frames: 10 - SIK: 45ms GD: 90ms BD: 135ms SHT: 155ms TOTAL: 166ms - Description - "
              "Customize your Hit Timings (LEFT or RIGHT)");
    press(Key::RIGHT);
    EXPECT_EQ(line().substr(0, 15), "Safe Frames: 11");
    EXPECT_EQ(menu->grpControls->members[3]->alpha, 1.0);
    EXPECT_EQ(menu->grpControls->members[2]->alpha, 0.6);
}

TEST_F(OptionsMenuTest, AcceptOnAToggleRebuildsItsRowInPlace) {
    openCategory(0);
    press(Key::DOWN);
    press(Key::ENTER);
    EXPECT_TRUE(data().get("downscroll").asBool());
    EXPECT_EQ(rows()[1], "Downscroll");
    // The count stays at nine, so the new row took the old one's place and was not appended.
    EXPECT_EQ(rows().size(), 9u);
    EXPECT_EQ(rows()[2], "Ghost Tapping");
    press(Key::ENTER);
    EXPECT_FALSE(data().get("downscroll").asBool());
    EXPECT_EQ(rows()[1], "Upscroll");
    // Judgement's press rebuilds its row with the same text.
    press(Key::DOWN);
    press(Key::DOWN);
    press(Key::ENTER);
    EXPECT_EQ(rows()[3], "Safe Frames");
    EXPECT_EQ(rows().size(), 9u);
}

TEST_F(OptionsMenuTest, LeftAndRightOnTogglesAndCategoriesMoveTheOffset) {
    // Without Shift: 0.1 every frame while held.
    hold(Key::RIGHT);
    step(3);
    let(Key::RIGHT);
    step();
    // Three held frames of 0.1 each; the comparison is loose because sums of 0.1 are not exact in
    // binary.
    EXPECT_NEAR(offset(), 0.3, 1e-9);
    // With Shift: once per press.
    hold(Key::SHIFT);
    step();
    hold(Key::LEFT);
    step(5);
    let(Key::LEFT);
    let(Key::SHIFT);
    step();
    // Five frames with Shift count as one step, 0.3 - 0.1.
    EXPECT_NEAR(offset(), 0.2, 1e-9);
    // On the category list the line keeps the old number until the cursor moves.
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - none");
    // Both held: only the increase.
    hold(Key::LEFT);
    hold(Key::RIGHT);
    step(2);
    let(Key::LEFT);
    let(Key::RIGHT);
    step();
    // Two frames of 0.1 on top of 0.2; had Left counted too, the offset would have stayed at 0.2.
    EXPECT_NEAR(offset(), 0.4, 1e-9);

    openCategory(0);
    press(Key::DOWN); // a toggle: the offset moves, not the entry
    press(Key::RIGHT);
    EXPECT_FALSE(data().get("downscroll").asBool());
    EXPECT_NEAR(offset(), 0.5, 1e-9);
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0.5 - Description - Change the layout of the strumline.");

    press(Key::R);
    EXPECT_EQ(data().get("offset"), engine::Dynamic(0));
    // The saved offset is checked right after the press, but the line only after one more frame.
    step();
    EXPECT_EQ(line(), "Offset (Left, Right, Shift for slow): 0 - Description - Change the layout of the strumline.");
}

TEST_F(OptionsMenuTest, ValuesStepOncePerPressWithoutShiftAndEveryFrameWithIt) {
    openCategory(0);
    for (int i = 0; i < 5; ++i) press(Key::DOWN); // Scroll Speed
    hold(Key::RIGHT);
    step(4);
    let(Key::RIGHT);
    step();
    // The first 25 characters end just after the one decimal, which leaves the description out of
    // the comparison.
    EXPECT_EQ(line().substr(0, 25), "Current Scroll Speed: 1.1");
    hold(Key::SHIFT);
    hold(Key::RIGHT);
    step(4);
    let(Key::RIGHT);
    let(Key::SHIFT);
    step();
    // Four frames with Shift give four steps, 1.1 to 1.5: the reverse of the offset, where Shift
    // limits a press to one step.
    EXPECT_EQ(line().substr(0, 25), "Current Scroll Speed: 1.5");
    // Both together: right then left, so the value ends where it was.
    hold(Key::LEFT);
    hold(Key::RIGHT);
    step();
    let(Key::LEFT);
    let(Key::RIGHT);
    step();
    EXPECT_EQ(line().substr(0, 25), "Current Scroll Speed: 1.5");
    // An entry with a value takes Left and Right for itself, so the offset has not moved.
    EXPECT_NEAR(offset(), 0, 1e-9);
}

TEST_F(OptionsMenuTest, TheSaveIsWrittenInEveryUpdateOnlyWhenItChanged) {
    step();
    // Taken after a settling frame, so that writes made while starting are not counted.
    const int written = save().writeCount();
    EXPECT_TRUE(storedSave().has("downscroll"));
    step(50);
    EXPECT_EQ(save().writeCount(), written);
    openCategory(0);
    press(Key::DOWN);
    press(Key::ENTER);
    EXPECT_TRUE(storedSave().get("downscroll").asBool());
    // Opening the category and moving the cursor wrote nothing; the one extra write belongs to the
    // toggle.
    EXPECT_EQ(save().writeCount(), written + 1);
}
