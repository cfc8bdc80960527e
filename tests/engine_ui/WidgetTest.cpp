// The interface widgets driven the way a user drives them: the pointer moved and clicked, keys
// and text typed, frame by frame through a headless game, with the events each widget reports
// to the screen.
#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/Graphic.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Overlap.h"
#include "engine/core/State.h"
#include "engine/media/Files.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Mouse.h"
#include "engine/render/Text.h"
#include "engine/ui/FileReference.h"
#include "engine/ui/GridOverlay.h"
#include "engine/ui/SaveAsPanel.h"
#include "engine/ui/ScriptedSaveDialog.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICheckBox.h"
#include "engine/ui/UIDropDown.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInputText.h"
#include "engine/ui/UINumericStepper.h"
#include "engine/ui/UITabGroup.h"
#include "engine/ui/UITabMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The screen under test: it records each widget event in order of arrival. The sender is kept as a
// bare pointer, which does not keep the widget alive, so use it only for comparing with a widget
// the test still holds.
class SinkState : public State, public UIEventSink {
public:
    std::vector<std::pair<std::string, Basic*>> events;
    void getEvent(const std::string& id, Basic* sender) override { events.emplace_back(id, sender); }
};

// Runs each test in a new headless game with a SinkState as its screen. Tests add widgets to
// state, feed the global mouse and keyboard, and advance the game with frame(); input has no
// effect on a widget until a frame runs.
struct WidgetFixture : ::testing::Test {
    void SetUp() override {
        G::fixedTimestep = true;
        clock = std::make_shared<ManualClock>();
        game = std::make_unique<Game>(1280, 720, [] { return std::make_shared<SinkState>(); });
        game->setClock(clock);
        MediaServices::install(*game, {true});
        // Keyboard, mouse and the two input owners are global and outlive a game. Without these
        // resets, a key held or a field focused at the end of one test would leak into the next.
        Keyboard::global().reset();
        Mouse::global().reset();
        UIEvents::keyboardOwner = UIEvents::mouseOwner = nullptr;
        game->step();
        // Read after the first step, once the game has its screen. The cast is unchecked and holds
        // only because the factory above builds a SinkState.
        state = std::static_pointer_cast<SinkState>(G::state());
    }
    // The fixture's own reference to the screen goes first, so that it does not keep the screen
    // and its widgets alive after the game.
    void TearDown() override {
        state.reset();
        game.reset();
    }
    void frame() { game->step(); }
    // A press and release at a screen point, one frame each.
    void click(double x, double y) {
        // The pointer moves before the press so that the press lands on the point. Press and
        // release get separate frames, because a widget that looks once a frame would miss both if
        // they fell in the same one.
        Mouse::global().moveTo(x, y);
        Mouse::global().pressButton();
        frame();
        Mouse::global().releaseButton();
        frame();
    }
    // Leaves the key up and takes two frames, so successive taps of one key count as separate
    // presses.
    void tap(int key) {
        Keyboard::global().press(key);
        frame();
        Keyboard::global().release(key);
        frame();
    }
    // Sends characters as text input, not as key presses; keys such as Backspace and Enter go
    // through tap().
    void type(const std::string& text) {
        Keyboard::global().typeText(text);
        frame();
    }
    // Event names alone, in order, for tests where the sender does not matter.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& e : state->events) out.push_back(e.first);
        return out;
    }

    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Game> game;
    std::shared_ptr<SinkState> state;
};

TEST_F(WidgetFixture, ButtonFiresOnAReleaseOverItOnly) {
    int clicks = 0;
    auto button = state->add(std::make_shared<UIButton>(100, 100, "Save", [&] { ++clicks; }));
    click(110, 105);
    EXPECT_EQ(clicks, 1);
    // Written out instead of using click(), because the pointer has to leave the button between
    // press and release.
    Mouse::global().moveTo(110, 105);
    Mouse::global().pressButton();
    frame();
    Mouse::global().moveTo(400, 400);
    Mouse::global().releaseButton();
    frame();
    EXPECT_EQ(clicks, 1) << "released away from it";
    // Five pixels past the right edge, so both press and release miss the button.
    click(100 + UIButton::WIDTH + 5, 105);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->width, UIButton::WIDTH);
}

TEST_F(WidgetFixture, CheckBoxTogglesOnClickAndReportsOnlyUserChanges) {
    std::vector<bool> seen;
    auto box = std::make_shared<UICheckBox>(20, 20, "Change BPM", 100);
    // The callback refers to the local pointer rather than copying it. A copy stored inside the
    // box would make the box own itself and never be freed; the reference is good only until this
    // test's body ends.
    box->callback = [&] { seen.push_back(box->checked()); };
    state->add(box);
    // Setting the value from code must raise no event. It also leaves the box ticked, so the two
    // clicks below give false and then true.
    box->setChecked(true);
    EXPECT_TRUE(state->events.empty());
    click(25, 25);
    click(50, 25); // the label counts too
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    ASSERT_EQ(state->events.size(), 2u);
    EXPECT_EQ(state->events[0].first, UIEvents::CLICK_CHECK_BOX);
    EXPECT_EQ(state->events[0].second, box.get());
    EXPECT_EQ(box->getLabel()->text(), "Change BPM");
}

TEST_F(WidgetFixture, NumericStepperClampsRoundsAndReportsUserChanges) {
    // After the position come the step, the starting value, the minimum, the maximum and the
    // number of decimals shown. Hence 5000 is held to 999, -3 to 0, and one press of plus takes 16
    // to 20.
    auto stepper = state->add(std::make_shared<UINumericStepper>(10, 10, 4, 0, 0, 999, 0));
    stepper->name = "section_length";
    stepper->setValue(16);
    stepper->setValue(5000);
    EXPECT_EQ(stepper->value(), 999);
    stepper->setValue(-3);
    EXPECT_EQ(stepper->value(), 0);
    EXPECT_TRUE(state->events.empty()) << "values set from code raise nothing";
    stepper->setValue(16);
    click(10 + UINumericStepper::FIELD_WIDTH + 3, 15); // "+"
    EXPECT_EQ(stepper->value(), 20);
    click(10 + UINumericStepper::FIELD_WIDTH + UINumericStepper::BUTTON_WIDTH + 3, 15); // "-"
    EXPECT_EQ(stepper->value(), 16);
    EXPECT_EQ(ids(), (std::vector<std::string>{"change_numeric_stepper", "change_numeric_stepper"}));

    auto decimals = state->add(std::make_shared<UINumericStepper>(10, 100, 0.1, 1, 1, 5000, 1));
    // Clicking the number focuses it, and the backspaces clear the old text so that the typed
    // digits do not join on to it.
    click(15, 105);
    tap(Key::BACKSPACE);
    tap(Key::BACKSPACE);
    tap(Key::BACKSPACE);
    type("150.77");
    tap(Key::ENTER);
    // The typed value is kept in full, and only the display is rounded to one decimal: 150.77 is
    // stored and 150.8 shown. Reading the shown text back would lose precision.
    EXPECT_DOUBLE_EQ(decimals->value(), 150.77);
    EXPECT_EQ(decimals->shownText(), "150.8");
    EXPECT_EQ(state->events.back().second, decimals.get());
    const std::size_t before = state->events.size();
    decimals->typeValue("bpm?");
    EXPECT_DOUBLE_EQ(decimals->value(), 150.77) << "a text that is not a number changes nothing";
    EXPECT_EQ(state->events.size(), before);
}

TEST_F(WidgetFixture, InputTextTakesTheKeyboardOnClickAndLetsGoOnAClickElsewhere) {
    auto field = state->add(std::make_shared<UIInputText>(10, 10, 70, "Dad", 8));
    // Without focus, typed text must not reach the field, so the first "x" leaves it unchanged.
    EXPECT_FALSE(field->hasFocus());
    type("x");
    EXPECT_EQ(field->text(), "Dad");
    click(20, 14);
    EXPECT_TRUE(field->hasFocus());
    type(" Battle");
    // One tap removes one character, although the key is down for a whole frame: "Dad Battle"
    // becomes "Dad Battl".
    tap(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "Dad Battl");
    EXPECT_TRUE(Keyboard::global().pressed(Key::BACKSPACE) == false);
    click(600, 600);
    EXPECT_FALSE(field->hasFocus());
    type("e");
    EXPECT_EQ(field->text(), "Dad Battl");
}

TEST_F(WidgetFixture, DropDownChoosesByIndexIdAndHoldsTheMouseWhileOpen) {
    // With true as the second argument the ids are the positions as text, so "dad" gets "1". The
    // callback below therefore receives "1" and not the label.
    const auto items = UIDropDown::makeStrIdLabelArray({"bf", "dad", "gf"}, true);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].id, "1");
    EXPECT_EQ(items[1].label, "dad");
    std::vector<std::string> chosen;
    auto list =
        state->add(std::make_shared<UIDropDown>(10, 100, items, [&](const std::string& id) { chosen.push_back(id); }));
    int under = 0;
    // A button the open list covers.
    state->add(std::make_shared<UIButton>(10, 140, "under", [&] { ++under; }));
    // Choosing from code changes the label without calling back, so chosen holds only what the
    // user picked.
    list->setSelectedLabel("gf");
    EXPECT_EQ(list->selectedLabel(), "gf");
    EXPECT_TRUE(chosen.empty());
    click(20, 105);
    EXPECT_TRUE(list->isOpen());
    // The closed box takes up the first ROW pixels and the items follow, so item n starts at 100 +
    // (n + 1) * ROW. Item 1 starts at 100 + 2 * ROW, and the 5 puts the click inside it.
    click(20, 100 + 2 * UIDropDown::ROW + 5); // the second row: "dad"
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(chosen, (std::vector<std::string>{"1"}));
    EXPECT_EQ(list->selectedLabel(), "dad");
    EXPECT_EQ(under, 0) << "the click went to the list, not the button under it";
    click(20, 105);
    // Closing by a click elsewhere is not a choice: the list shuts and chosen keeps its single
    // entry.
    click(600, 600); // a click away closes it
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(WidgetFixture, TabMenuOrdersTabsByNameAndShowsOnlyTheSelectedPage) {
    // Given out of order on purpose: tab positions follow the sorted names, so code that selects
    // by index must not rely on the order passed in.
    auto menu = std::make_shared<UITabMenu>(std::vector<UITabMenu::Tab>{
        {"Song", "Song Data"}, {"Section", "Section Data"}, {"Note", "Note Data"}, {"Assets", "Assets"}});
    // The width sets the tab size: 300 pixels over four tabs is 75 each, which the click on the
    // fourth tab below depends on.
    menu->resize(300, 400);
    menu->x = 640;
    menu->y = 20;
    state->add(menu);
    std::vector<std::string> names;
    for (const auto& tab : menu->tabs()) names.push_back(tab.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Assets", "Note", "Section", "Song"}));
    int songClicks = 0;
    auto song = std::make_shared<UITabGroup>("Song");
    song->add(std::make_shared<UIButton>(10, 10, "Save", [&] { ++songClicks; }));
    auto assets = std::make_shared<UITabGroup>("Assets");
    // Pages are matched to tabs by name, not by the order of adding: Song is added first but
    // belongs to the fourth tab.
    menu->addGroup(song);
    menu->addGroup(assets);
    EXPECT_EQ(menu->selectedTab(), 0);
    EXPECT_EQ(menu->selectedTabName(), "Assets");
    EXPECT_FALSE(song->visible);
    // The button's place is relative to its page, which starts below the tab row. The click is at
    // the menu's corner plus the button's 10 plus 5 to get inside it; the same point is used again
    // once Song is showing.
    click(640 + 10 + 5, 20 + UITabMenu::TAB_HEIGHT + 15); // where Song's button would be
    EXPECT_EQ(songClicks, 0) << "a hidden page does not act";
    click(640 + 3 * 75 + 10, 25); // the fourth tab, 75 pixels each
    EXPECT_EQ(menu->selectedTabName(), "Song");
    EXPECT_TRUE(song->visible);
    click(640 + 10 + 5, 20 + UITabMenu::TAB_HEIGHT + 15);
    EXPECT_EQ(songClicks, 1);
    // Index 7 is beyond the last tab, and the selection must still be a valid one afterwards: 3,
    // the last of four.
    menu->setSelectedTab(7);
    EXPECT_EQ(menu->selectedTab(), 3);
}

TEST(GridOverlay, AlternatesCellsAndAcceptsAnEmptyHeight) {
    auto grid = GridOverlay::create(40, 40, 320, 640);
    EXPECT_EQ(grid->width, 320);
    EXPECT_EQ(grid->height, 640);
    ASSERT_TRUE(grid->graphic());
    // A cell's colour depends on whether its column plus row is even. Pixel (40, 0) is in cell (1,
    // 0), which is odd; pixel (319, 639) is in cell (7, 15), whose sum of 22 is even and matches
    // the first cell.
    EXPECT_EQ(grid->colorAt(0, 0), 0xFFE7E6E6u);
    EXPECT_EQ(grid->colorAt(40, 0), 0xFFD9D5D5u);
    EXPECT_EQ(grid->colorAt(40, 40), 0xFFE7E6E6u);
    EXPECT_EQ(grid->colorAt(319, 639), 0xFFE7E6E6u);
    // A height of zero must give an empty overlay of the right width instead of failing.
    auto empty = GridOverlay::create(40, 40, 320, 0);
    EXPECT_EQ(empty->width, 320);
    EXPECT_EQ(empty->height, 0);
}

TEST(Overlap, HandsEveryOverlappingPairToTheCallback) {
    auto line = std::make_shared<Sprite>(0, 50);
    line->makeGraphic(640, 4);
    auto notes = std::make_shared<TypedGroup<Sprite>>();
    // The line covers y from 50 to 54 and each note is 40 high. Notes at 40 (to 80) and 52 (to 92)
    // touch it; the one at 0 ends at 40, and the one at 100 starts below it.
    for (double y : {0.0, 40.0, 52.0, 100.0}) {
        auto note = std::make_shared<Sprite>(y, y);
        note->makeGraphic(40, 40);
        notes->add(note);
    }
    std::vector<double> hit;
    EXPECT_TRUE(overlap(line, notes, [&](Sprite&, Sprite& note) {
        hit.push_back(note.y);
        notes->clear(); // changing the group inside the callback is safe
    }));
    // The first callback already emptied the group, yet the note at 52 is still reported, so the
    // pass does not depend on the live member list. The second call finds the group empty and
    // returns false.
    EXPECT_EQ(hit, (std::vector<double>{40, 52}));
    EXPECT_FALSE(overlap(line, notes));
}

TEST(SaveAsPanel, FileNamesLoseSeparatorsDotDotAndControlCharacters) {
    // Separators and control characters are dropped, then pairs of dots, and an empty result
    // becomes "untitled". "../../.bashrc" loses its slashes to give five dots before "bashrc"; two
    // pairs go and one dot remains. The string with a zero byte is built with its length of 8, or
    // it would end at "x".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dad battle.json", "dad battle.json"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "etcpasswd"},
        {"a\\b.json", "ab.json"},
        {std::string("x\0y.json", 8), "xy.json"},
        {"tab\there\n.json", "tabhere.json"},
        {"....", "untitled"},
        {"", "untitled"},
        {"...json", ".json"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(SaveAsPanel::safeFileName(name), expected) << name;
}

TEST(SaveAsPanel, WritesOnlyInsideItsFolder) {
    // The process id keeps test runs going on at the same time out of each other's folder; the
    // removal clears what an interrupted run may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("zq-ui-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The charts folder does not exist yet, so writing also has to create it. The name loses its
    // slash and dots, which puts the file inside charts and not one level up.
    const std::string path = SaveAsPanel::writeInto((folder / "charts").string(), "../escape.json", "{}");
    EXPECT_EQ(path, (folder / "charts" / "escape.json").string());
    EXPECT_TRUE(std::filesystem::exists(folder / "charts" / "escape.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.json"));
    std::filesystem::remove_all(folder);
}

TEST(SaveAsPanel, ATypedPathNamesTheFolderAndItsLastPartIsCleanedAsAFileName) {
    const std::string charts = "/data/tamberlow/charts";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME counts as "/", so the expected path for "~/" can be worked out on any
    // machine.
    const std::string homeFolder = home && *home ? home : "/";
    // Relative paths start from the charts folder and absolute ones stand alone. Only the last
    // part is cleaned as a file name: "..b.json" has no separator, so it is all name and becomes
    // "b.json". A last part of ".." cleans to nothing and gives "untitled" in the folder before
    // it. A tilde stands for the home folder only when a slash follows.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"bopeebo.json", charts + "/bopeebo.json"},
        {"..b.json", charts + "/b.json"},
        {"../../notes.json", "/data/notes.json"}, // a typed path may go up from the charts folder
        {"mine/bopeebo.json", charts + "/mine/bopeebo.json"},
        {"../shared/b.json", "/data/tamberlow/shared/b.json"},
        {"/games/mods/introMod/assets/data/bopeebo/bopeebo.json",
         "/games/mods/introMod/assets/data/bopeebo/bopeebo.json"},
        {"~/charts/b.json", (std::filesystem::path(homeFolder) / "charts/b.json").lexically_normal().string()},
        {"~user/b.json", charts + "/~user/b.json"},
        {"/games/x/", "/games/x/untitled"},
        {"/games/x/..", "/games/x/untitled"},
        {"/games/x/a\\b\tc.json", "/games/x/abc.json"},
        {std::string("/games/\x01y\nz/w.json"), "/games/yz/w.json"},
    };
    for (const auto& [typed, expected] : cases) EXPECT_EQ(SaveAsPanel::pathFor(charts, typed), expected) << typed;
}

TEST_F(WidgetFixture, PanelWritesTheChartAndReportsEachOutcome) {
    const auto folder = std::filesystem::temp_directory_path() / ("zq-panel-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    SaveDialog::setCurrent(std::make_shared<SaveAsPanelDialog>(folder.string()));
    std::vector<std::string> outcomes;
    auto request = std::make_shared<FileReference>();
    // One list collects all three outcomes, so a request that reported two of them would show up
    // as an extra entry.
    for (const char* type : {FileReference::COMPLETE, FileReference::CANCEL, FileReference::IO_ERROR})
        request->addEventListener(type, [&](const std::string& t) { outcomes.push_back(t); });
    // The panel opens as the screen's substate, which is there to be found only after a frame. The
    // suggested name is cleaned as a file name, so its slash is removed instead of naming a
    // folder.
    request->save("{\"song\":{}}", "dad/battle.json");
    frame();
    auto panel = std::dynamic_pointer_cast<SaveAsPanel>(state->subState());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->nameField()->text(), "dadbattle.json");
    EXPECT_TRUE(panel->nameField()->hasFocus());
    tap(Key::ENTER);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"complete"}));
    std::string written;
    EXPECT_TRUE(Files::readText((folder / "dadbattle.json").string(), written));
    EXPECT_EQ(written, "{\"song\":{}}");
    // The outcome is reported during the Enter tap, but the panel may be gone only after another
    // frame; each later save here waits for the same reason.
    frame();
    EXPECT_FALSE(state->subState());

    // A typed path: its missing folders are made.
    const std::filesystem::path elsewhere = folder / "mods/introMod/assets/data/bopeebo/bopeebo.json";
    request->save("{\"song\":{\"x\":1}}", "bopeebo.json");
    frame();
    panel = std::dynamic_pointer_cast<SaveAsPanel>(state->subState());
    ASSERT_TRUE(panel);
    // Replaces the suggested name with a full path, which is how the user picks another folder.
    panel->nameField()->setText(elsewhere.string());
    tap(Key::ENTER);
    EXPECT_EQ(outcomes.back(), "complete");
    EXPECT_TRUE(Files::readText(elsewhere.string(), written));
    EXPECT_EQ(written, "{\"song\":{\"x\":1}}");
    frame();
    // A folder that cannot be made (a file stands in its way) is an input/output error.
    request->save("x", "in-the-way.json");
    frame();
    panel = std::dynamic_pointer_cast<SaveAsPanel>(state->subState());
    ASSERT_TRUE(panel);
    // dadbattle.json was written above as a plain file, so no folder of that name can be created.
    panel->nameField()->setText((folder / "dadbattle.json" / "in-the-way.json").string());
    tap(Key::ENTER);
    EXPECT_EQ(outcomes.back(), "ioError");
    frame();

    request->save("x", "other.json");
    frame();
    tap(Key::ESCAPE);
    EXPECT_EQ(outcomes.back(), "cancel");
    EXPECT_FALSE(Files::exists((folder / "other.json").string()));
    // With no dialog installed, save() reports the error within the call, with no frame needed.
    // Clearing it also keeps this test's panel dialog from serving later tests.
    SaveDialog::setCurrent(nullptr);
    request->save("x", "none.json");
    EXPECT_EQ(outcomes.back(), "ioError") << "no dialog installed";
    std::filesystem::remove_all(folder);
}

TEST(ScriptedSaveDialog, AnswersAsToldAndHoldsUntilFinished) {
    auto dialog = std::make_shared<ScriptedSaveDialog>();
    SaveDialog::setCurrent(dialog);
    std::vector<std::string> outcomes;
    auto request = std::make_shared<FileReference>();
    for (const char* type : {FileReference::COMPLETE, FileReference::CANCEL, FileReference::IO_ERROR})
        request->addEventListener(type, [&](const std::string& t) { outcomes.push_back(t); });
    // Hold keeps the request open with no outcome until finish() supplies one, as a user who
    // leaves the dialog standing would.
    dialog->answer = ScriptedSaveDialog::Answer::Hold;
    request->save("text", "name.json");
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(dialog->holding());
    dialog->finish(ScriptedSaveDialog::Answer::Cancel);
    // The answer is set before save(), which then reports within the call; this test runs no game
    // frames at all.
    dialog->answer = ScriptedSaveDialog::Answer::IoError;
    request->save("text 2", "name.json");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"cancel", "ioError"}));
    // Both requests are recorded with their text whatever their outcome, so a test can check what
    // would have been saved even after a cancel.
    ASSERT_EQ(dialog->requests.size(), 2u);
    EXPECT_EQ(dialog->requests[1].text, "text 2");
    SaveDialog::setCurrent(nullptr);
}

} // namespace
