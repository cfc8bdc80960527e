// The options screen with each category and each entry selected, the key-binding overlay with
// each lane selected, the layout editor and the replay list (empty, and with replays) against
// their views once their rows and texts have settled.
#include "ScreenFixture.h"
#include "characters/Boyfriend.h"
#include "menus/Alphabet.h"
#include "menus/MenuList.h"
#include "options/GameplayCustomizeState.h"
#include "options/KeyBindMenu.h"
#include "options/LoadReplayState.h"
#include "options/OptionsMenu.h"
#include "play/Replay.h"
#include "play/ReplayData.h"

#include <fstream>

namespace {

using screenfit::named;

// Each test calls open first, because check and picture use the report and the picture window that
// open creates. The checks only collect misfits; the fixture's TearDown turns them into failures
// once the test is over.
class OptionsFit : public ScreenFixture {
protected:
    // All the checks of one call read a single snapshot, so no frame may run between taking it and
    // the last comparison. The selected row has to show whole, while another row may be out of
    // view: apart finds no entries for a row that isn't drawn and passes.
    void checkRows(OptionsMenu& menu, const std::string& moment) {
        auto shown = check(moment);
        const auto& rows = menu.grpControls->members;
        report->showsWhole(shown, rows[static_cast<std::size_t>(menu.curSelected)].get(), "selected row", moment);
        report->showsWhole(shown, OptionsMenu::versionShit.get(), "bottom line", moment);
        for (const auto& row : rows) {
            if (!row) continue;
            report->apart(shown, row.get(), OptionsMenu::versionShit.get(), moment);
            report->apart(shown, row.get(), menu.blackBorder.get(), moment);
        }
        // Starting b at a + 1 compares each pair once and never a row with itself: 4 rows give 6
        // comparisons.
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b)
                if (rows[a] && rows[b]) report->apart(shown, rows[a].get(), rows[b].get(), moment);
    }
};

TEST_F(OptionsFit, EveryCategoryAndEntrySelected) {
    open("options");
    startAt<OptionsMenu>();
    auto* menu = screenAs<OptionsMenu>();
    ASSERT_TRUE(menu);
    runFor(2.2); // the bottom line has sprung up
    // The first row is checked before any key is pressed, so c counts the DOWN presses made so far
    // and only names the moment; checkRows takes the row from curSelected itself.
    for (std::size_t c = 0; c < menu->options.size(); ++c) {
        runFor(0.5);
        checkRows(*menu, "categories row " + std::to_string(c));
        if (c == 0) picture("categories");
        press(engine::Key::DOWN);
    }
    // The selection is wherever the last key left it, so DOWN is pressed until curSelected equals
    // c. That ends only if DOWN comes round to every row.
    for (std::size_t c = 0; c < menu->options.size(); ++c) {
        while (menu->curSelected != static_cast<int>(c)) press(engine::Key::DOWN);
        const std::string category = menu->options[c].getName();
        press(engine::Key::ENTER);
        // Counted once, after ENTER has opened the category. The loop then makes one DOWN press
        // for each entry, the last one included, before ESCAPE goes back to the categories.
        const std::size_t entries = menu->options[c].getOptions().size();
        for (std::size_t e = 0; e < entries; ++e) {
            runFor(0.5);
            checkRows(*menu, category + " entry " + std::to_string(e));
            // Only the first and the last entry get a picture; a category with a single entry gets
            // one, as both conditions hold for e = 0.
            if (e == 0 || e + 1 == entries) picture(category + " entry " + std::to_string(e));
            press(engine::Key::DOWN);
        }
        press(engine::Key::ESCAPE);
    }
}

TEST_F(OptionsFit, KeyBindingOverlayEachLane) {
    open("key-bindings");
    startAt<OptionsMenu>();
    press(engine::Key::ENTER); // Gameplay
    press(engine::Key::ENTER); // Key Bindings
    // The cast gives null when no overlay is open or when it is of another type, so the assertion
    // also proves that the two ENTER presses landed where they should.
    auto overlay = std::dynamic_pointer_cast<KeyBindMenu>(runner->screen()->subState());
    ASSERT_TRUE(overlay);
    runFor(1.5); // faded in
    // DOWN comes after the checks, so lane 0 is seen as the overlay opens it and the fourth press
    // has no check after it.
    for (int lane = 0; lane < 4; ++lane) {
        const std::string moment = "lane " + std::to_string(lane) + " selected";
        auto shown = check(moment);
        report->showsWhole(shown, overlay->keyTextDisplay.get(), "lanes", moment);
        report->showsWhole(shown, overlay->infoText.get(), "help line", moment);
        report->apart(shown, overlay->keyTextDisplay.get(), overlay->infoText.get(), moment);
        if (lane == 0) picture(moment);
        press(engine::Key::DOWN);
    }
}

TEST_F(OptionsFit, LayoutEditorShowsItsParts) {
    open("layout-editor");
    startAt<GameplayCustomizeState>();
    auto* editor = screenAs<GameplayCustomizeState>();
    ASSERT_TRUE(editor);
    runFor(2.2); // the help line has sprung up
    auto shown = check("settled");
    report->showsWhole(shown, editor->sick.get(), "rating", "settled");
    report->showsWhole(shown, editor->text.get(), "help line", "settled");
    report->showsWhole(shown, editor->bf.get(), "player", "settled");
    report->showsWhole(shown, editor->dad.get(), "opponent", "settled");
    report->apart(shown, editor->sick.get(), editor->text.get(), "settled");
    // Each receptor is compared with the rating only, not with the other receptors or the two
    // characters.
    for (const auto& receptor : editor->strumLineNotes->members) {
        report->showsWhole(shown, receptor.get(), "receptor", "settled");
        report->apart(shown, receptor.get(), editor->sick.get(), "settled");
    }
    picture("settled");
}

// The order matters: the empty list is checked before the replay files are written, and a new
// state is started afterwards to read them.
TEST_F(OptionsFit, ReplayListEmptyAndWithReplays) {
    open("replay-list");
    startAt<LoadReplayState>();
    runFor(0.5);
    auto shown = check("no replays");
    auto* list = screenAs<LoadReplayState>();
    ASSERT_TRUE(list);
    report->showsWhole(shown, list->poggerDetails.get(), "details", "no replays");
    report->showsWhole(shown, list->versionShit.get(), "help", "no replays");
    picture("no replays");

    const std::vector<std::pair<std::string, int>> songs = {
        {"Winter-Horrorland", 2}, {"Tutorial", 0}, {"Prince Fleaswallow's Rap", 1}, {"Dad Battle", 1}};
    std::vector<std::filesystem::path> written;
    for (const auto& [song, diff] : songs) {
        ReplayData record;
        record.timestamp = "2026-12-31 10:00:00";
        record.songName = song;
        record.songDiff = diff;
        record.replayGameVer = Replay::version;
        written.emplace_back("assets/replays/replay-" + song + "-time1798711200000.tolvanReplay");
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before the list is opened.
        std::ofstream(written.back(), std::ios::binary) << record.toJson();
    }
    // The step lets the switch take effect. After it the screen is fetched again, because list
    // still points to the state that was replaced.
    runner->game().switchState(std::make_shared<LoadReplayState>());
    runner->step();
    list = screenAs<LoadReplayState>();
    ASSERT_TRUE(list);
    for (std::size_t row = 0; row < songs.size(); ++row) {
        runFor(0.5);
        const std::string moment = "replay " + std::to_string(row) + " selected";
        shown = check(moment);
        const MenuList& rows = *list->grpControls;
        report->showsWhole(shown, rows.row(row).get(), "selected row", moment);
        report->showsWhole(shown, list->poggerDetails.get(), "details", moment);
        // row(i) can be null, and such rows are skipped. The selected row gets no such test:
        // showsWhole reports a null object as hidden.
        for (std::size_t i = 0; i < rows.length(); ++i)
            if (const auto r = rows.row(i)) {
                report->apart(shown, r.get(), list->poggerDetails.get(), moment);
                report->apart(shown, r.get(), list->versionShit.get(), moment);
            }
        if (row == 0) picture(moment);
        press(engine::Key::DOWN);
    }
    // The empty half of this test needs a folder without replays, so the files written here must
    // not stay.
    for (const auto& file : written) std::filesystem::remove(file);
}

} // namespace
