#pragma once
// The chart editor: one section of a chart at a time as a grid of eight lanes by one row per
// step, with the song's instrumental and vocals under a moving strum line, a tab panel for the
// song, section, note and asset settings, and saving through the save dialog. Opened with key 7
// during a song (on the song context's own record, so every edit reaches it at once) and by
// itself when a chart or the autosave is loaded; Enter test-plays the chart in the song screen.
//
// Selection and undo name chart entries by identity and full lane (0-7): the drawn arrow shows
// lane mod 4, but deleting, selecting and undoing never reach the other half's entry.
#include "frame/MusicBeatState.h"
#include "play/NoteEntry.h"
#include "play/SongData.h"

#include "engine/core/TypedGroup.h"
#include "engine/ui/UIEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FileReference;
class Sound;
class Sprite;
class Text;
class UICheckBox;
class UIDropDown;
class UIInputText;
class UINumericStepper;
class UITabGroup;
class UITabMenu;
} // namespace engine
class Boyfriend;
class Character;
class HealthIcon;
class Note;

class ChartingState : public MusicBeatState, public engine::UIEventSink {
public:
    // The section to reopen; set by Enter.
    static inline int lastSection = 0;

    ChartingState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                  std::shared_ptr<engine::TransitionData> transOut = nullptr);
    ~ChartingState() override;

    std::shared_ptr<engine::FileReference> _file;
    bool playClaps = false;
    int snap = 1;
    std::shared_ptr<engine::UITabMenu> UI_box;
    int curSection = 0;
    std::shared_ptr<engine::Text> bpmTxt;
    std::shared_ptr<engine::Sprite> strumLine;
    static constexpr int GRID_SIZE = 40;
    std::shared_ptr<engine::Sprite> dummyArrow;
    std::shared_ptr<engine::TypedGroup<Note>> curRenderedNotes;
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> curRenderedSustains;
    std::shared_ptr<engine::Sprite> gridBG;
    std::shared_ptr<SongData> _song;
    std::shared_ptr<engine::UIInputText> typingShit;
    // The selected entry as it was last seen; its identity finds it in the chart.
    std::optional<NoteEntry> curSelectedNote;
    double tempBpm = 0;
    std::shared_ptr<engine::Sprite> gridBlackLine;
    std::shared_ptr<engine::Sound> vocals;
    std::shared_ptr<Character> player2;
    std::shared_ptr<Boyfriend> player1;
    std::shared_ptr<HealthIcon> leftIcon;
    std::shared_ptr<HealthIcon> rightIcon;
    // The arrow Control+Z toggles before any delete, with the entry it stood for (full lane).
    // After a delete Control+Z toggles the deleted entry instead (see toggleDeleted).
    std::shared_ptr<Note> lastNote;
    std::optional<NoteEntry> lastNoteEntry;
    std::vector<std::shared_ptr<Note>> claps;
    std::shared_ptr<engine::Text> snapText;
    std::shared_ptr<engine::UINumericStepper> stepperLength;
    std::shared_ptr<engine::UICheckBox> check_mustHitSection;
    std::shared_ptr<engine::UICheckBox> check_changeBPM;
    std::shared_ptr<engine::UINumericStepper> stepperSectionBPM;
    std::shared_ptr<engine::UICheckBox> check_altAnim;
    std::shared_ptr<engine::UINumericStepper> stepperSusLength;
    std::shared_ptr<engine::UITabGroup> tab_group_note;
    bool doSnapShit = true;

    // Song page widgets the buttons read.
    std::shared_ptr<engine::UINumericStepper> stepperShiftSections;
    std::shared_ptr<engine::UINumericStepper> stepperShiftSteps;
    std::shared_ptr<engine::UINumericStepper> stepperShiftMs;
    std::shared_ptr<engine::UINumericStepper> stepperCopyDistance;
    std::shared_ptr<engine::UICheckBox> check_voices;
    std::shared_ptr<engine::UICheckBox> check_muteInst;
    std::shared_ptr<engine::UICheckBox> check_hitsounds;
    std::vector<std::shared_ptr<engine::UIDropDown>> assetDropDowns; // noteStyle, gfVersion, stage, player1, player2

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void getEvent(const std::string& id, engine::Basic* sender) override;
    void destroy() override;

    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void updateHeads();
    void updateSectionUI();
    void updateNoteUI();

    void loadSong(const std::string& name);
    void loadJson(const std::string& name);
    void loadAutosave();
    void autosaveSong();
    void saveLevel();
    void clearSong();
    void resetChart();

    // Adds the entry of an arrow (or, with none, the cell under the cursor square).
    void addNote(const std::optional<NoteEntry>& note = std::nullopt);
    void deleteNote(const std::shared_ptr<Note>& note);
    void selectNote(const std::shared_ptr<Note>& note);
    void changeNoteSustain(double value);
    std::vector<std::vector<NoteEntry>*> getNotes();

    void addSection(int lengthInSteps = 16);
    void changeSection(int index = 0, bool moveMusic = true);
    void copySection(int distance = 1);
    void resetSection(bool toSongStart = false);
    void clearSection();
    void swapSection();
    void shiftNotes(int sections = 0, int steps = 0, int ms = 0);

    void updateGrid();

    double sectionStartTime() const;
    int recalculateSteps();
    double getYfromStrum(double strumTime) const;
    double getStrumTime(double y) const;

    // The entry an arrow of the grid stands for (full lane, identity); none for other sprites.
    std::optional<NoteEntry> entryOf(const Note& note) const;
    // The section shown now.
    SectionData& currentSection();
    // The folder the save panel writes charts into: "charts" beside the save slot.
    static std::string chartsFolder();
    // The chart text the editor saves and autosaves.
    std::string chartText() const;

private:
    // The set-up's phases, in the order create runs them.
    void openChart();
    void addGrid();
    std::shared_ptr<engine::Sprite> makeHelp();
    void addDivider();
    void makeNoteGroups();
    void openSection();
    void addIcons();
    void addReadout();
    void addStrumLine();
    void addCursorSquare();
    void addTabPanel();

    // The Song page's parts, in the order addSongUI adds them, and the Assets page.
    std::shared_ptr<engine::UITabGroup> makeSongPage();
    void addTitleAndReset(engine::UITabGroup& page);
    void addTrackSwitches(engine::UITabGroup& page);
    void addFileButtons(engine::UITabGroup& page);
    void addTempoAndVolumes(engine::UITabGroup& page);
    void addNoteShift(engine::UITabGroup& page);
    void addHitsoundSwitch(engine::UITabGroup& page);
    std::shared_ptr<engine::UITabGroup> makeAssetsPage();
    std::shared_ptr<engine::UIDropDown> assetDropDown(double x, double y, const std::vector<std::string>& entries,
                                                      std::string SongData::*field);

    // The frame's phases, in the order update runs them.
    void showSnapHelp();
    void toggleSnapOnControl();
    void notesOnDigits();
    void moveStrumLine();
    void clapNotesOnTheLine();
    void advanceSectionInPlayback();
    bool mouseInGrid();
    void clickNotesOrGrid(bool inGrid);
    void moveCursorSquare();
    void testPlayOnEnter();
    void sustainOnEAndQ();
    void cycleTabsOnTab();
    void undoOnControlZ();
    void changeSectionOnKeys();
    void playOrPauseOnSpace();
    void resetOnR();
    void scrollOnWheel();
    void scrollOnWAndS();
    void showPosition();

    struct Drawn {
        std::shared_ptr<Note> sprite;
        NoteEntry entry;
    };
    void onSaveDone();
    // The line between the grid's halves, as tall as the grid.
    std::shared_ptr<engine::Sprite> dividerLine() const;
    void switchToEditor();
    double musicTime() const;
    void setMusicTime(double ms);
    void pauseBoth();
    static bool safeSongName(const std::string& name);

    // The entry the last delete took (all it held, its identity) and the section it was in:
    // Control+Z's target until the next delete or add.
    struct Deleted {
        NoteEntry entry;
        int section = 0;
    };
    // Puts an entry back when the chart no longer holds it, else takes it out again.
    void toggleDeleted();
    // Appends an entry to a section and selects it, redraws and autosaves.
    void insertNote(int section, const NoteEntry& entry);

    std::vector<Drawn> drawn_;
    std::optional<Deleted> deleted_;
    bool musicCallbackSet_ = false;
    std::vector<std::string> characterList_;
};
