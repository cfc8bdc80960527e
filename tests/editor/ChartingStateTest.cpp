// The chart editor screen driven as a user drives it: the pointer over the grid and the tab
// panel, the digit, E, Tab, Control and Enter keys, frame by frame in a headless game. A scripted
// session edits a chart read from the game's data, saves it through the save dialog, and the
// saved file then plays in the song screen with every player note hit.
#include "editor/ChartingState.h"

#include "frame/Conductor.h"
#include "frame/LoadingState.h"
#include "play/ChartText.h"
#include "play/Note.h"
#include "play/PlayState.h"
#include "play/Song.h"
#include "play/SongRunner.h"
#include "support/GameFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"
#include "engine/render/Text.h"
#include "engine/ui/FileReference.h"
#include "engine/ui/ScriptedSaveDialog.h"
#include "engine/ui/UICheckBox.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInputText.h"
#include "engine/ui/UINumericStepper.h"
#include "engine/ui/UITabMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using engine::Key;

namespace {

class EditorFixture : public testgame::GameFixture {
protected:
    std::shared_ptr<engine::ScriptedSaveDialog> dialog;

    EditorFixture() {
        gameSetup.storePrefix = "zq-editor-";
        gameSetup.neededFiles = {"manifest/songs.json", "assets/data/bopeebo/bopeebo.json"};
        gameSetup.playsSongs = true;
        gameSetup.framesPerSecond = 60;
    }

    void setUpState() override {
        engine::UIEvents::keyboardOwner = engine::UIEvents::mouseOwner = nullptr;
        dialog = std::make_shared<engine::ScriptedSaveDialog>();
        dialog->folder = ChartingState::chartsFolder();
        engine::SaveDialog::setCurrent(dialog);
        ChartingState::lastSection = 0;
    }
    void tearDownState() override { engine::SaveDialog::setCurrent(nullptr); }

    // Opens the editor on a chart (the song context), as key 7 of the song screen does.
    ChartingState& open(std::shared_ptr<SongData> song) {
        PlayState::SONG = std::move(song);
        startGame([] {
            // As from the song screen: the week's library is the current level.
            return LoadingState::getNextState(std::make_shared<ChartingState>());
        });
        frame();
        frame();
        return editor();
    }
    ChartingState& editor() { return *std::dynamic_pointer_cast<ChartingState>(engine::G::state()); }
    // A frame on a clock that stands still.
    void frame() { game->step(); }
    void tap(int key, int held = Key::NONE) {
        if (held != Key::NONE) engine::Keyboard::global().press(held);
        engine::Keyboard::global().press(key);
        frame();
        engine::Keyboard::global().release(key);
        if (held != Key::NONE) engine::Keyboard::global().release(held);
        frame();
    }
    // A click at a screen point (the tab panel stays on screen).
    void clickScreen(double x, double y, int held = Key::NONE) {
        if (held != Key::NONE) engine::Keyboard::global().press(held);
        engine::Mouse::global().moveTo(x, y);
        frame();
        engine::Mouse::global().pressButton();
        frame();
        engine::Mouse::global().releaseButton();
        frame();
        if (held != Key::NONE) engine::Keyboard::global().release(held);
    }
    // A click at a world point of the grid (the camera follows the strum line).
    void clickWorld(double x, double y, int held = Key::NONE) {
        const auto& scroll = engine::G::camera()->scroll;
        clickScreen(x - scroll.x, y - scroll.y, held);
    }
    // A point on a tab page: the panel is at (640, 20) with its tab row 20 high.
    static double pageX(double x) { return 640 + x; }
    static double pageY(double y) { return 40 + y; }
    void selectTab(const std::string& name) {
        const auto& tabs = editor().UI_box->tabs();
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].name == name) clickScreen(640 + 75 * static_cast<double>(i) + 30, 30);
        ASSERT_EQ(editor().UI_box->selectedTabName(), name);
    }
};

TEST_F(EditorFixture, OpensOnTheSongContextWithItsLayout) {
    auto song = Song::loadFromJson("bopeebo", "bopeebo");
    ASSERT_TRUE(song);
    const std::size_t sections = song->notes.size();
    ChartingState& e = open(song);
    EXPECT_EQ(e._song, PlayState::SONG) << "the record itself, not a copy";
    EXPECT_EQ(e._song->notes.size(), sections + 1) << "one empty section per visit";
    EXPECT_EQ(e.gridBG->width, 320);
    EXPECT_EQ(e.gridBG->height, 640);
    EXPECT_EQ(e.gridBlackLine->x, 160);
    EXPECT_EQ(e.dummyArrow->width, 40);
    EXPECT_EQ(e.strumLine->width, 640);
    EXPECT_EQ(e.strumLine->height, 4);
    EXPECT_EQ(e.UI_box->x, 640);
    EXPECT_EQ(e.UI_box->y, 20);
    EXPECT_EQ(e.UI_box->selectedTabName(), "Assets");
    EXPECT_EQ(e.typingShit->text(), "Bopeebo");
    EXPECT_EQ(e.snapText->text(), "Snap: 1/1 (Control to disable)\nAdd Notes: 1-8 (or click)\n");
}

TEST_F(EditorFixture, TabCyclesTheFirstThreeTabs) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        tap(Key::TAB);
        seen.push_back(e.UI_box->selectedTabName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Note", "Section", "Assets"}));
    tap(Key::TAB, Key::SHIFT);
    EXPECT_EQ(e.UI_box->selectedTabName(), "Section");
}

TEST_F(EditorFixture, AShorterChartOpensAtItsFirstSectionInsteadOfAMissingOne) {
    ChartingState::lastSection = 500;
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    EXPECT_EQ(e.curSection, 0);
}

TEST_F(EditorFixture, NotesByClickAndDigitDeleteAndUndoKeepTheirHalf) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    auto& notes = e.currentSection().sectionNotes;
    notes.clear();
    e.updateGrid();
    const double step = Conductor::stepCrochet;

    clickWorld(1 * 40 + 20, 4 * 40 + 20); // lane 1, row 4
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].lane, 1);
    EXPECT_DOUBLE_EQ(notes[0].strumTime, 4 * step);
    EXPECT_TRUE(engine::G::save().data.get("autosave").isString()) << "every added note is autosaved";

    clickWorld(5 * 40 + 20, 4 * 40 + 20); // lane 5, the same time, the other half
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].lane, 5);
    ASSERT_TRUE(e.curSelectedNote);
    EXPECT_EQ(e.curSelectedNote->id, notes[1].id);
    clickWorld(5 * 40 + 20, 4 * 40 + 20); // delete the lane-5 arrow
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].lane, 1) << "the left half's note stays";
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].lane, 5) << "undo brings it back in its own lane";
    tap(Key::Z, Key::CONTROL); // the restored note is drawn and selected: undo deletes it again
    ASSERT_EQ(notes.size(), 1u);
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 2u);

    // Digits at the strum line (time 0): 6 adds lane 5, then 6 again deletes only it.
    tap(Key::SIX);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2].lane, 5);
    EXPECT_EQ(notes[2].strumTime, 0);
    tap(Key::TWO);
    ASSERT_EQ(notes.size(), 4u);
    tap(Key::SIX);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[2].lane, 1) << "6 takes only lane 5's note off the line";
    EXPECT_TRUE(tracedContaining("deelte note"));
}

// Control+Z after a delete gives back the note the delete took, whatever was selected and
// redrawn since, and toggles it until the next delete or add.
TEST_F(EditorFixture, UndoBringsBackTheDeletedNoteWhateverIsSelected) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    auto& notes = e.currentSection().sectionNotes;
    notes.clear();
    const double step = Conductor::stepCrochet;
    NoteEntry x{e.sectionStartTime() + 2 * step, 5, step};
    x.extra = {engine::Dynamic("hurt")};
    notes.push_back(x);
    e.updateGrid();

    clickWorld(2 * 40 + 20, 6 * 40 + 20); // Y: lane 2, row 6, now the selection
    ASSERT_EQ(notes.size(), 2u);
    const NoteEntry y = notes[1];
    clickWorld(5 * 40 + 20, 2 * 40 + 20); // delete X
    ASSERT_EQ(notes.size(), 1u);
    ASSERT_EQ(notes[0].id, y.id);

    const auto holdsX = [&] {
        for (const NoteEntry& n : e.currentSection().sectionNotes)
            if (n == x) return true;
        return false;
    };
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(holdsX()) << "lane, time, sustain and extras as they were";
    EXPECT_EQ(notes[0], y) << "Y is left alone";

    // Redraws and a change of the selection in between do not move the target.
    tap(Key::E); // lengthens the selection (X, as brought back)
    tap(Key::D);
    tap(Key::A);
    ASSERT_EQ(e.curSection, 0);
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 1u) << "the second Control+Z takes X out again";
    EXPECT_EQ(notes[0], y);
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], y);
    x.sustainLength = 2 * step;
    EXPECT_TRUE(holdsX()) << "back as it was taken, one step longer";

    // An added note ends it: Control+Z toggles the drawn selection again, the added note.
    clickWorld(3 * 40 + 20, 10 * 40 + 20);
    ASSERT_EQ(notes.size(), 3u);
    tap(Key::Z, Key::CONTROL);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], y);
    EXPECT_EQ(notes[1].lane, 5);
}

TEST_F(EditorFixture, SustainStepsWithEAndQAndTheTitleFieldKeepsKeysToItself) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    auto& notes = e.currentSection().sectionNotes;
    notes.clear();
    e.updateGrid();
    const double step = Conductor::stepCrochet;
    clickWorld(2 * 40 + 20, 2 * 40 + 20);
    tap(Key::E);
    tap(Key::E);
    tap(Key::Q);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0].sustainLength, step);
    for (int i = 0; i < 3; ++i) tap(Key::Q);
    EXPECT_EQ(notes[0].sustainLength, 0);

    selectTab("Song");
    clickScreen(pageX(20), pageY(14));
    ASSERT_TRUE(e.typingShit->hasFocus());
    for (const char* typed : {"2", "e"}) {
        engine::Keyboard::global().typeText(typed);
        tap(typed[0] == '2' ? Key::TWO : Key::E);
    }
    EXPECT_EQ(notes.size(), 1u) << "digits typed into the title add no note";
    EXPECT_EQ(notes[0].sustainLength, 0) << "nor does E lengthen one";
    frame();
    EXPECT_EQ(e._song->song, "Bopeebo2e");
}

TEST_F(EditorFixture, SectionWidgetsEditTheShownSection) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    selectTab("Section");
    const bool mustHit = e.currentSection().mustHitSection;
    e.updateSectionUI();
    clickScreen(pageX(15), pageY(35)); // "Camera Points to P1?"
    EXPECT_EQ(e.currentSection().mustHitSection, !mustHit);
    clickScreen(pageX(15), pageY(65)); // "Change BPM"
    EXPECT_TRUE(e.currentSection().changeBPM);
    // section_bpm: down to its floor, which stays a tempo.
    e.stepperSectionBPM->setValue(1);
    clickScreen(pageX(engine::UINumericStepper::FIELD_WIDTH + engine::UINumericStepper::BUTTON_WIDTH + 14), pageY(85));
    EXPECT_EQ(e.currentSection().bpm, 1) << "a section tempo is never 0";
    clickScreen(pageX(engine::UINumericStepper::FIELD_WIDTH + 14), pageY(85));
    EXPECT_EQ(e.currentSection().bpm, 2);
    // section_length: 8 down gives 4 and stays 4; the grid follows.
    e.stepperLength->setValue(8);
    const double minus = pageX(engine::UINumericStepper::FIELD_WIDTH + engine::UINumericStepper::BUTTON_WIDTH + 14);
    clickScreen(minus, pageY(15));
    clickScreen(minus, pageY(15));
    EXPECT_EQ(e.currentSection().lengthInSteps, 4);
    EXPECT_EQ(e.gridBG->height, 160);
}

// Sections of every readable length, and sustains of any length, draw from images of a few
// cells: the grid's four, the divider's and the bar's one pixel row.
TEST_F(EditorFixture, LongSectionsAndSustainsDrawFromSmallImages) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    for (const int steps : {16, 999, 65536}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        SectionData& section = e.currentSection();
        section.lengthInSteps = steps;
        section.sectionNotes = {NoteEntry{e.sectionStartTime(), 1, Conductor::stepCrochet * steps * 4}};
        e.updateGrid();
        EXPECT_EQ(e.gridBG->height, 40.0 * steps);
        EXPECT_EQ(e.gridBlackLine->height, 40.0 * steps);
        EXPECT_EQ(e.gridBlackLine->x, 160);
        ASSERT_EQ(e.curRenderedSustains->members.size(), 1u);
        const auto& bar = e.curRenderedSustains->members[0];
        EXPECT_EQ(bar->height,
                  std::floor(Conductor::stepCrochet * steps * 4 * 40.0 * steps / (Conductor::stepCrochet * steps)));
        EXPECT_EQ(bar->width, 8);
        for (const engine::Sprite* sprite : {e.gridBG.get(), e.gridBlackLine.get(), bar.get()}) {
            ASSERT_TRUE(sprite->graphic());
            EXPECT_LE(sprite->graphic()->width() * sprite->graphic()->height(), 80 * 80);
        }
    }
}

TEST_F(EditorFixture, LoadingAutosaveAndReloadingIgnoreWhatIsNotThere) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    e.loadAutosave();
    EXPECT_TRUE(tracedContaining("no autosave"));
    engine::G::save().data.set("autosave", "{not json");
    e.loadAutosave();
    EXPECT_TRUE(tracedContaining("not a readable chart"));
    e.loadJson("no such song");
    EXPECT_TRUE(tracedContaining("no chart of"));
    e.loadJson("../../etc");
    e.loadSong("/etc/passwd");
    EXPECT_TRUE(tracedContaining("does not name a song folder"));
    frame();
    EXPECT_EQ(&editor(), &e) << "still the same editor";
}

TEST_F(EditorFixture, ASecondSaveWhileOneIsPendingIsRefused) {
    ChartingState& e = open(Song::loadFromJson("bopeebo", "bopeebo"));
    dialog->answer = engine::ScriptedSaveDialog::Answer::Hold;
    e.saveLevel();
    e.saveLevel();
    EXPECT_EQ(dialog->requests.size(), 1u);
    EXPECT_TRUE(tracedContaining("already waiting"));
    dialog->finish(engine::ScriptedSaveDialog::Answer::Cancel);
    EXPECT_FALSE(e._file);
    dialog->answer = engine::ScriptedSaveDialog::Answer::Complete;
    e.saveLevel();
    EXPECT_EQ(dialog->requests.size(), 2u);
    EXPECT_EQ(dialog->requests[1].suggestedName, "bopeebo.json");
    EXPECT_FALSE(e._file);
}

// A chart opened and saved unedited holds what it held, also the entries and values the song
// screen does not play as stored; the one section each visit adds is the only change.
TEST_F(EditorFixture, AChartSavedUneditedKeepsWhatTheSongScreenCannotPlay) {
    const std::string stored =
        R"({"song":{"song":"Bopeebo","bpm":100,"speed":0,"needsVoices":true,"player1":"bf","player2":"dad",)"
        R"("notes":[{"sectionNotes":[[100,0,0],[200,9,0],["cue",1,0],[400,2],[500,-3,0,"event"]],)"
        R"("lengthInSteps":1e9,"mustHitSection":1,"bpm":100},)"
        R"({"lengthInSteps":16,"changeBPM":true,"bpm":5000,"sectionNotes":[[2500,12]]}],"validScore":true}})";
    auto song = Song::parseJSONshit(stored);
    ASSERT_TRUE(song);
    ChartingState& e = open(song);
    EXPECT_EQ(e.currentSection().lengthInSteps, 16) << "edited as the song screen plays it";
    EXPECT_EQ(e.curRenderedNotes->members.size(), 2u) << "the playable entries are drawn";
    e.saveLevel();
    ASSERT_EQ(dialog->requests.size(), 1u);
    const engine::Json::Result written = engine::Json::parse(dialog->requests[0].text);
    const engine::Json::Result original = engine::Json::parse(stored);
    ASSERT_TRUE(written.ok && original.ok);
    engine::Dynamic sections = written.value.get("song").get("notes");
    ASSERT_EQ(sections.size(), 3u);
    sections.arrayData()->pop_back(); // the section this visit added
    EXPECT_EQ(written.value, original.value) << dialog->requests[0].text;
}

// The whole road: edit through the widgets, save, and play the saved chart.
TEST_F(EditorFixture, AnEditedChartSavesWithEveryMemberAndPlaysToTheEnd) {
    auto song = Song::loadFromJson("bopeebo", "bopeebo");
    ASSERT_TRUE(song);
    song->members.set("composer", "K. Tamberlow"); // a member a mod's chart might carry
    song->members.set("events", engine::Dynamic::array());
    const std::string before = ChartText::chartText(*song);
    ChartingState& e = open(song);
    tap(Key::D); // section 1, whose settings the Section page then shows
    ASSERT_EQ(e.curSection, 1);
    const double step = Conductor::stepCrochet;
    const double start = e.sectionStartTime();

    clickWorld(1 * 40 + 20, 8 * 40 + 20); // a player note by click: lane 1, 8 steps in
    tap(Key::E);                          // one step long
    tap(Key::SEVEN);                      // an opponent note by digit, at the strum line
    selectTab("Section");
    clickScreen(pageX(15), pageY(65)); // Change BPM
    e.stepperSectionBPM->setValue(120);
    clickScreen(pageX(engine::UINumericStepper::FIELD_WIDTH + 14), pageY(85)); // + : 121
    clickScreen(pageX(15), pageY(35));                                         // Must Hit off
    selectTab("Song");
    clickScreen(pageX(115), pageY(12)); // Save
    ASSERT_EQ(dialog->requests.size(), 1u);
    const std::string path = dialog->requests[0].writtenPath;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, ChartingState::chartsFolder() + "/bopeebo.json");

    std::string text;
    ASSERT_TRUE(engine::Files::readText(path, text));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact JSON";
    EXPECT_EQ(text.rfind("{\"song\":{", 0), 0u);
    const auto saved = Song::parseJSONshit(text);
    ASSERT_TRUE(saved);
    const auto original = Song::parseJSONshit(before);
    ASSERT_TRUE(original);
    // Every member of the source chart is there, in its order, unknown ones included.
    std::vector<std::string> sourceKeys, savedKeys;
    for (const auto& m : *original->members.objectData()) sourceKeys.push_back(m.first);
    for (const auto& m : *saved->members.objectData()) savedKeys.push_back(m.first);
    EXPECT_EQ(std::vector<std::string>(savedKeys.begin(), savedKeys.begin() + sourceKeys.size()), sourceKeys);
    EXPECT_EQ(saved->members.get("composer").asString(), "K. Tamberlow");
    // The edits.
    const SectionData& edited = saved->notes[1];
    EXPECT_TRUE(edited.changeBPM);
    EXPECT_EQ(edited.bpm, 121);
    EXPECT_EQ(edited.mustHitSection, !original->notes[1].mustHitSection);
    // The text keeps 15 significant digits.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    bool clicked = false, typed = false;
    for (const NoteEntry& n : edited.sectionNotes) {
        clicked = clicked || (n.lane == 1 && near(n.strumTime, start + 8 * step) && near(n.sustainLength, step));
        typed = typed || (n.lane == 6 && near(n.strumTime, start));
    }
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(typed);
    EXPECT_EQ(edited.sectionNotes.size(), original->notes[1].sectionNotes.size() + 2);
    // Everything else as it was.
    for (std::size_t i = 0; i < original->notes.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(saved->notes[i], original->notes[i]) << "section " << i;
        }
    }
    EXPECT_EQ(saved->notes.size(), original->notes.size() + 1);

    // Enter test-plays the chart in the song screen.
    tap(Key::ENTER);
    frame();
    EXPECT_TRUE(dynamic_cast<PlayState*>(engine::G::state().get()));
    game.reset();

    // The saved file plays to the song's end in bot play with every player note hit.
    PlayState::SONG = saved;
    engine::G::save().data.set("botplay", true);
    int playerNotes = 0;
    for (const SectionData& section : saved->notes)
        for (const NoteEntry& n : section.sectionNotes)
            if ((n.lane < 4) == section.mustHitSection) ++playerNotes;
    SongRunner runner(60);
    runner.run(60 * 60 * 5);
    const SongRunner::Summary summary = runner.summary();
    EXPECT_TRUE(summary.songEnded);
    EXPECT_EQ(summary.misses, 0);
    EXPECT_EQ(summary.notesHit, playerNotes);
}

} // namespace
