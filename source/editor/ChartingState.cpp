#include "editor/ChartingState.h"

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/CharacterRecords.h"
#include "characters/HealthIcon.h"
#include "editor/ChartEdits.h"
#include "editor/ChartTiming.h"
#include "frame/Conductor.h"
#include "frame/CoolUtil.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "play/ChartText.h"
#include "play/HelperFunctions.h"
#include "play/Note.h"
#include "play/Song.h"
#include "play/SongContext.h"
#include "play/SongScreen.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/core/Overlap.h"
#include "engine/core/Trace.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"
#include "engine/ui/FileReference.h"
#include "engine/ui/GridOverlay.h"
#include "engine/ui/SaveAsPanel.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICheckBox.h"
#include "engine/ui/UIDropDown.h"
#include "engine/ui/UIInputText.h"
#include "engine/ui/UINumericStepper.h"
#include "engine/ui/UITabGroup.h"
#include "engine/ui/UITabMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::G;
using engine::Key;

namespace {

constexpr std::array<int, 8> digitKeys{Key::ONE,  Key::TWO, Key::THREE, Key::FOUR,
                                       Key::FIVE, Key::SIX, Key::SEVEN, Key::EIGHT};

// The row of the instrumental's volume on the Song page; the hit-sound switch stands 60 below it.
constexpr double instVolumeRow = 110;

std::string seconds(double ms) { return engine::numberToText(std::round(ms / 1000 * 100) / 100); }

// A plain rectangle of any height: a one-pixel-high image stretched, so a long bar takes no more
// memory than a short one and never outgrows a texture.
std::shared_ptr<engine::Sprite> plainBar(double x, double y, int width, double height,
                                         engine::ColorValue color = engine::Color::WHITE) {
    auto bar = std::make_shared<engine::Sprite>(x, y);
    bar->makeGraphic(width, 1, color);
    bar->scale.y = height;
    bar->updateHitbox();
    return bar;
}

std::shared_ptr<engine::Text> label(double x, double y, const std::string& text, double width = 0) {
    auto t = std::make_shared<engine::Text>(x, y, width, text, 8);
    return t;
}

} // namespace

ChartingState::ChartingState(std::shared_ptr<engine::TransitionData> transIn,
                             std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {
    player1 = std::make_shared<Boyfriend>(0, 0, "bf");
    player2 = std::make_shared<Character>(0, 0, "dad");
}

ChartingState::~ChartingState() = default;

void ChartingState::destroy() {
    // The music outlives the screen; its end must not call back into a screen that is gone.
    if (G::sound().music && musicCallbackSet_) G::sound().music->onComplete = nullptr;
    if (_file) {
        for (const char* type :
             {engine::FileReference::COMPLETE, engine::FileReference::CANCEL, engine::FileReference::IO_ERROR})
            _file->removeEventListener(type);
        _file.reset();
    }
    MusicBeatState::destroy();
}

SectionData& ChartingState::currentSection() { return _song->notes[static_cast<std::size_t>(curSection)]; }

std::string ChartingState::chartsFolder() {
    const std::string path = G::save().isBound() ? G::save().path() : std::string("tamberlow");
    return engine::Save::storeFolder() + "/" + path + "/charts";
}

std::string ChartingState::chartText() const { return ChartText::chartText(*_song); }

// The screen, built back to front: the grid and its divider, the icons, the readout, the strum
// line and the cursor square, the tab panel, the notes, and the help line on top of them all.
void ChartingState::create() {
    openChart();
    addGrid();
    const std::shared_ptr<engine::Sprite> helpPanel = makeHelp();
    addDivider();
    makeNoteGroups();
    G::mouse().visible = true;
    G::save().bind("zemtor", "tamberlow"); // the game's save, bound again before the autosave is read
    openSection();
    updateGrid();
    loadSong(_song->song);
    Conductor::changeBPM(_song->bpm);
    Conductor::mapBPMChanges(*_song);
    addIcons();
    addReadout();
    addStrumLine();
    addCursorSquare();
    addTabPanel();
    add(curRenderedNotes);
    add(curRenderedSustains);
    add(helpPanel);
    add(snapText);
    MusicBeatState::create();
}

// The section to reopen and the chart: the song context's own record, or a blank one to edit.
void ChartingState::openChart() {
    curSection = lastSection;
    if (SongContext::current.SONG) {
        _song = SongContext::current.SONG;
    } else {
        _song = std::make_shared<SongData>();
        _song->song = "Test";
        _song->bpm = 150;
        _song->needsVoices = true;
        _song->player1 = "bf";
        _song->player2 = "dad";
        _song->gfVersion = "gf";
        _song->noteStyle = "normal";
        _song->stage = "stage";
        _song->speed = 1;
        _song->validScore = false;
    }
}

void ChartingState::addGrid() {
    gridBG = engine::GridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 8, GRID_SIZE * 16);
    add(gridBG);
}

// The help line and the dim panel under it, added last so that they lie over everything.
std::shared_ptr<engine::Sprite> ChartingState::makeHelp() {
    auto panel = std::make_shared<engine::Sprite>(60, 10);
    panel->makeGraphic(120, 100, engine::Color::BLACK);
    panel->scrollFactor = {0, 0};
    panel->alpha = 0.3;

    snapText = std::make_shared<engine::Text>(
        60, 10, 0,
        "Snap: 1/" + std::to_string(snap) + " (Press Control to unsnap the cursor)\nAdd Notes: 1-8 (or click)\n", 14);
    snapText->scrollFactor = {0, 0};
    return panel;
}

void ChartingState::addDivider() {
    gridBlackLine = dividerLine();
    add(gridBlackLine);
}

void ChartingState::makeNoteGroups() {
    curRenderedNotes = std::make_shared<engine::TypedGroup<Note>>();
    curRenderedSustains = std::make_shared<engine::TypedGroup<engine::Sprite>>();
}

// The tempo the Song page edits, one more empty section on every visit, and a section to open
// that the chart has.
void ChartingState::openSection() {
    tempBpm = std::isfinite(_song->bpm) ? _song->bpm : 0;

    addSection();
    // A section index from a longer chart opened earlier starts this one at its top instead.
    if (curSection < 0 || curSection >= static_cast<int>(_song->notes.size())) {
        ZQ_TRACE("section " + std::to_string(curSection) + " is not in this chart; opening section 0");
        curSection = 0;
    }
}

// The two singers' icons above the grid's halves; updateHeads sets who each one shows.
void ChartingState::addIcons() {
    leftIcon = std::make_shared<HealthIcon>(_song->player1);
    rightIcon = std::make_shared<HealthIcon>(_song->player2);
    for (const auto& icon : {leftIcon, rightIcon}) {
        icon->scrollFactor = {1, 1};
        icon->setGraphicSize(0, 45);
        add(icon);
    }
    leftIcon->setPosition(0, -100);
    rightIcon->setPosition(gridBG->width / 2, -100);
}

// The song position and section readout at the top right.
void ChartingState::addReadout() {
    bpmTxt = std::make_shared<engine::Text>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor = {0, 0};
    add(bpmTxt);
}

void ChartingState::addStrumLine() {
    strumLine = std::make_shared<engine::Sprite>(0, 50);
    strumLine->makeGraphic(G::width / 2, 4);
    add(strumLine);
}

// The cell-sized square that follows the mouse over the grid.
void ChartingState::addCursorSquare() {
    dummyArrow = std::make_shared<engine::Sprite>(0, 0);
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
    add(dummyArrow);
}

// The tab panel and its pages. It orders its tabs by name, so "Assets" comes first and is shown.
void ChartingState::addTabPanel() {
    UI_box = std::make_shared<engine::UITabMenu>(std::vector<engine::UITabMenu::Tab>{
        {"Song", "Song Data"}, {"Section", "Section Data"}, {"Note", "Note Data"}, {"Assets", "Assets"}});
    UI_box->resize(300, 400);
    UI_box->x = G::width / 2.0;
    UI_box->y = 20;
    add(UI_box);

    addSongUI();
    addSectionUI();
    addNoteUI();
}

// The Song and Assets pages; the panel stays on screen while the camera follows the strum line.
void ChartingState::addSongUI() {
    const std::shared_ptr<engine::UITabGroup> song = makeSongPage();
    const std::shared_ptr<engine::UITabGroup> assets = makeAssetsPage();
    UI_box->addGroup(song);
    UI_box->addGroup(assets);
    UI_box->scrollFactor = {0, 0};
    UI_box->syncMembers();
    if (const auto& camera = G::camera()) camera->follow(strumLine);
}

// The Song page, its widgets in the order they are added (later ones draw over earlier ones).
std::shared_ptr<engine::UITabGroup> ChartingState::makeSongPage() {
    auto page = std::make_shared<engine::UITabGroup>("Song");
    addTitleAndReset(*page);
    addTrackSwitches(*page);
    addFileButtons(*page);
    addTempoAndVolumes(*page);
    addNoteShift(*page);
    addHitsoundSwitch(*page);
    return page;
}

// The title field, copied into the chart every frame, and the button that empties every section.
void ChartingState::addTitleAndReset(engine::UITabGroup& page) {
    typingShit = std::make_shared<engine::UIInputText>(10, 10, 70, _song->song, 8);
    page.add(typingShit);
    page.add(std::make_shared<engine::UIButton>(10, 140, "Reset Chart", [this] { resetChart(); }));
}

void ChartingState::addTrackSwitches(engine::UITabGroup& page) {
    check_voices = std::make_shared<engine::UICheckBox>(10, 25, "Has voice track", 100);
    check_voices->setChecked(_song->needsVoices);
    check_voices->callback = [this] {
        _song->needsVoices = check_voices->checked();
        ZQ_TRACE("CHECKED!");
    };
    page.add(check_voices);
    check_muteInst = std::make_shared<engine::UICheckBox>(10, 200, "Mute Instrumental (in editor)", 100);
    check_muteInst->setChecked(false);
    check_muteInst->callback = [this] {
        if (G::sound().music) G::sound().music->setVolume(check_muteInst->checked() ? 0 : 1);
    };
    page.add(check_muteInst);
}

// Save, then the reload and autosave buttons, each placed from the one before.
void ChartingState::addFileButtons(engine::UITabGroup& page) {
    auto save = std::make_shared<engine::UIButton>(110, 8, "Save", [this] { saveLevel(); });
    auto reloadSong = std::make_shared<engine::UIButton>(save->x + save->width + 10, save->y, "Reload Audio",
                                                         [this] { loadSong(_song->song); });
    auto reloadJson = std::make_shared<engine::UIButton>(
        reloadSong->x, save->y + 30, "Reload JSON", [this] { loadJson(HelperFunctions::toLowerCase(_song->song)); });
    auto loadAuto = std::make_shared<engine::UIButton>(reloadJson->x, reloadJson->y + 30, "load autosave",
                                                       [this] { loadAutosave(); });
    page.add(save);
    page.add(reloadSong);
    page.add(reloadJson);
    page.add(loadAuto);
}

// The steppers getEvent hears by name, each with its label to the right.
void ChartingState::addTempoAndVolumes(engine::UITabGroup& page) {
    auto bpm = std::make_shared<engine::UINumericStepper>(10, 65, 0.1, 1, 1, 5000, 1);
    bpm->setValue(Conductor::bpm);
    bpm->name = "song_bpm";
    auto speed = std::make_shared<engine::UINumericStepper>(10, 80, 0.1, 1, 0.1, 10, 1);
    speed->setValue(_song->speed);
    speed->name = "song_speed";
    auto vocalVol = std::make_shared<engine::UINumericStepper>(10, 95, 0.1, 1, 0.1, 10, 1);
    vocalVol->setValue(vocals ? vocals->volume() : 1);
    vocalVol->name = "song_vocalvol";
    auto instVol = std::make_shared<engine::UINumericStepper>(10, instVolumeRow, 0.1, 1, 0.1, 10, 1);
    instVol->setValue(G::sound().music ? G::sound().music->volume() : 1);
    instVol->name = "song_instvol";

    page.add(bpm);
    page.add(label(74, 65, "BPM"));
    page.add(speed);
    page.add(label(74, 80, "Scroll Speed"));
    page.add(vocalVol);
    page.add(label(74, 95, "Vocal Volume"));
    page.add(instVol);
    page.add(label(74, instVolumeRow, "Instrumental Volume"));
}

// Three steppers (sections, steps, ms) and the button that shifts every note by them.
void ChartingState::addNoteShift(engine::UITabGroup& page) {
    stepperShiftSections = std::make_shared<engine::UINumericStepper>(10, 260, 1, 0, -1000, 1000, 0);
    stepperShiftSections->name = "song_shiftnote";
    stepperShiftSteps = std::make_shared<engine::UINumericStepper>(10, 290, 1, 0, -1000, 1000, 0);
    stepperShiftSteps->name = "song_shiftnotems";
    stepperShiftMs = std::make_shared<engine::UINumericStepper>(10, 320, 1, 0, -1000, 1000, 2);
    stepperShiftMs->name = "song_shiftnotems";
    auto shift = std::make_shared<engine::UIButton>(10, 335, "Shift", [this] {
        shiftNotes(static_cast<int>(std::trunc(stepperShiftSections->value())),
                   static_cast<int>(std::trunc(stepperShiftSteps->value())),
                   static_cast<int>(std::trunc(stepperShiftMs->value())));
    });

    page.add(label(10, 245, "Shift Note FWD by (Section)"));
    page.add(stepperShiftSections);
    page.add(label(10, 275, "Shift Note FWD by (Step)"));
    page.add(stepperShiftSteps);
    page.add(label(10, 305, "Shift Note FWD by (ms)"));
    page.add(stepperShiftMs);
    page.add(shift);
}

void ChartingState::addHitsoundSwitch(engine::UITabGroup& page) {
    check_hitsounds = std::make_shared<engine::UICheckBox>(10, instVolumeRow + 60, "Play hitsounds", 100);
    check_hitsounds->setChecked(false);
    check_hitsounds->callback = [this] { playClaps = check_hitsounds->checked(); };
    page.add(check_hitsounds);
}

// The Assets page: a drop-down for each song field it sets, over a list from the game's data.
std::shared_ptr<engine::UITabGroup> ChartingState::makeAssetsPage() {
    auto page = std::make_shared<engine::UITabGroup>("Assets");
    const auto list = [](const std::string& name) {
        return CoolUtil::coolTextFile(Paths::getPath("data/" + name + ".txt", engine::AssetType::Text));
    };
    characterList_ = list("characterList");
    const std::vector<std::string> gfVersions = list("gfVersionList");
    const std::vector<std::string> stages = list("stageList");
    const std::vector<std::string> noteStyles = list("noteStyleList");
    page->add(assetDropDown(10, 300, noteStyles, &SongData::noteStyle));
    page->add(label(10, 280, "Note Skin", 64));
    page->add(assetDropDown(10, 200, gfVersions, &SongData::gfVersion));
    page->add(label(10, 180, "Girlfriend", 64));
    page->add(assetDropDown(140, 200, stages, &SongData::stage));
    page->add(label(140, 180, "Stage", 64));
    page->add(assetDropDown(10, 100, characterList_, &SongData::player1));
    page->add(assetDropDown(140, 100, characterList_, &SongData::player2));
    page->add(label(10, 80, "Player 1", 64));
    page->add(label(140, 80, "Player 2", 64));
    return page;
}

// A drop-down over the entries, showing the song's field; a choice sets the field to its entry.
std::shared_ptr<engine::UIDropDown> ChartingState::assetDropDown(double x, double y,
                                                                 const std::vector<std::string>& entries,
                                                                 std::string SongData::*field) {
    auto menu = std::make_shared<engine::UIDropDown>(x, y, engine::UIDropDown::makeStrIdLabelArray(entries, true),
                                                     [this, entries, field](const std::string& id) {
                                                         const int index = std::atoi(id.c_str());
                                                         if (index >= 0 && index < static_cast<int>(entries.size()))
                                                             (*_song).*field = entries[static_cast<std::size_t>(index)];
                                                     });
    menu->setSelectedLabel((*_song).*field);
    assetDropDowns.push_back(menu);
    return menu;
}

void ChartingState::addSectionUI() {
    auto page = std::make_shared<engine::UITabGroup>("Section");
    stepperLength = std::make_shared<engine::UINumericStepper>(10, 10, 4, 0, 0, 999, 0);
    stepperLength->setValue(currentSection().lengthInSteps);
    stepperLength->name = "section_length";
    stepperSectionBPM = std::make_shared<engine::UINumericStepper>(10, 80, 1, Conductor::bpm, 0, 999, 0);
    stepperSectionBPM->setValue(Conductor::bpm);
    stepperSectionBPM->name = "section_bpm";
    stepperCopyDistance = std::make_shared<engine::UINumericStepper>(110, 132, 1, 1, -999, 999, 0);
    check_mustHitSection = std::make_shared<engine::UICheckBox>(10, 30, "Camera Points to P1?", 100);
    check_mustHitSection->name = "check_mustHit";
    check_mustHitSection->setChecked(true);
    check_altAnim = std::make_shared<engine::UICheckBox>(10, 400, "Alternate Animation", 100);
    check_altAnim->name = "check_altAnim";
    check_changeBPM = std::make_shared<engine::UICheckBox>(10, 60, "Change BPM", 100);
    check_changeBPM->name = "check_changeBPM";
    auto copy = std::make_shared<engine::UIButton>(10, 130, "Copy last section", [this] {
        copySection(static_cast<int>(std::trunc(stepperCopyDistance->value())));
    });
    auto clear = std::make_shared<engine::UIButton>(10, 150, "Clear Section", [this] { clearSection(); });
    auto swap = std::make_shared<engine::UIButton>(10, 170, "Swap Section", [this] { swapSection(); });

    page->add(stepperLength);
    page->add(label(74, 10, "Section Length (in steps)"));
    page->add(stepperSectionBPM);
    page->add(stepperCopyDistance);
    page->add(label(174, 132, "sections back"));
    page->add(check_mustHitSection);
    page->add(check_altAnim);
    page->add(check_changeBPM);
    page->add(copy);
    page->add(clear);
    page->add(swap);
    UI_box->addGroup(page);
    UI_box->syncMembers();
}

void ChartingState::addNoteUI() {
    tab_group_note = std::make_shared<engine::UITabGroup>("Note");
    const double maxSustain = Conductor::stepCrochet * currentSection().lengthInSteps * 4;
    stepperSusLength =
        std::make_shared<engine::UINumericStepper>(10, 10, Conductor::stepCrochet / 2, 0, 0, maxSustain, 0);
    stepperSusLength->setValue(0);
    stepperSusLength->name = "note_susLength";
    tab_group_note->add(stepperSusLength);
    tab_group_note->add(label(74, 10, "Note Sustain Length"));
    tab_group_note->add(std::make_shared<engine::UIButton>(10, 100, "Apply Data"));
    UI_box->addGroup(tab_group_note);
    UI_box->syncMembers();
}

void ChartingState::getEvent(const std::string& id, engine::Basic* sender) {
    if (id == engine::UIEvents::CLICK_CHECK_BOX) {
        auto* box = dynamic_cast<engine::UICheckBox*>(sender);
        if (!box) return;
        const std::string& text = box->getLabel()->text();
        if (text == "Camera Points to P1?")
            currentSection().mustHitSection = box->checked();
        else if (text == "Change BPM")
            currentSection().changeBPM = box->checked();
        else if (text == "Alternate Animation")
            currentSection().altAnim = box->checked();
        return;
    }
    if (id != engine::UIEvents::CHANGE_NUMERIC_STEPPER) return;
    auto* stepper = dynamic_cast<engine::UINumericStepper*>(sender);
    if (!stepper) return;
    const std::string& name = stepper->name;
    if (name == "section_length") {
        if (stepper->value() <= 4) stepper->setValue(4);
        currentSection().lengthInSteps = static_cast<int>(std::trunc(stepper->value()));
        updateGrid();
    } else if (name == "song_speed") {
        _song->speed = stepper->value();
    } else if (name == "song_bpm") {
        tempBpm = std::trunc(stepper->value());
        // The tempo map is built from the new tempo.
        _song->bpm = tempBpm;
        Conductor::mapBPMChanges(*_song);
        Conductor::changeBPM(std::trunc(stepper->value()));
    } else if (name == "note_susLength") {
        if (curSelectedNote) {
            curSelectedNote->sustainLength = stepper->value();
            if (NoteEntry* entry = ChartEdits::findById(*_song, curSelectedNote->id))
                entry->sustainLength = stepper->value();
            updateGrid();
        }
    } else if (name == "section_bpm") {
        // A section tempo is never 0: the stepper's smallest whole tempo is 1.
        if (stepper->value() < 1) stepper->setValue(1);
        currentSection().bpm = std::max(1.0, std::trunc(stepper->value()));
        updateGrid();
    } else if (name == "song_vocalvol") {
        if (vocals) vocals->setVolume(static_cast<float>(stepper->value()));
    } else if (name == "song_instvol") {
        if (G::sound().music) G::sound().music->setVolume(static_cast<float>(stepper->value()));
    }
}

void ChartingState::updateSectionUI() {
    const SectionData& section = currentSection();
    stepperLength->setValue(section.lengthInSteps);
    check_mustHitSection->setChecked(section.mustHitSection);
    check_altAnim->setChecked(section.altAnim);
    check_changeBPM->setChecked(section.changeBPM);
    stepperSectionBPM->setValue(section.bpm);
}

void ChartingState::updateNoteUI() {
    if (curSelectedNote) stepperSusLength->setValue(curSelectedNote->sustainLength);
}

void ChartingState::updateHeads() {
    const bool mustHit = check_mustHitSection->checked();
    leftIcon->animation.play(mustHit ? _song->player1 : _song->player2);
    rightIcon->animation.play(mustHit ? _song->player2 : _song->player1);
}

bool ChartingState::safeSongName(const std::string& name) {
    if (name.find("..") != std::string::npos || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || (!name.empty() && name[0] == '/') ||
        (name.size() > 1 && name[1] == ':')) {
        ZQ_TRACE("song name \"" + name + "\" does not name a song folder; ignored");
        return false;
    }
    return true;
}

void ChartingState::loadSong(const std::string& name) {
    if (!safeSongName(name)) return;
    if (G::sound().music) G::sound().music->stop();
    // The vocals of the previous pair go with it, so they never play over the new ones.
    if (vocals) {
        vocals->stop();
        vocals->destroy();
        vocals.reset();
    }
    const std::string key = HelperFunctions::toLowerCase(Paths::songFolder(name));
    G::sound().playMusic("songs:assets/songs/" + key + "/Inst." + Paths::SOUND_EXT, 0.6f, true);
    const bool crossover =
        SongContext::current.SONG && CharacterRecords::isCrossover(SongContext::current.SONG->player2);
    vocals = G::sound().load("songs:assets/songs/" + key + (crossover ? "/Voicesp." : "/Voices.") + Paths::SOUND_EXT);
    if (G::sound().music) G::sound().music->pause();
    vocals->pause();
    musicCallbackSet_ = G::sound().music != nullptr;
    if (G::sound().music)
        G::sound().music->onComplete = [this] {
            if (vocals) {
                vocals->pause();
                vocals->setTime(0);
            }
            G::sound().music->pause();
            G::sound().music->setTime(0);
            changeSection();
        };
}

void ChartingState::switchToEditor() {
    G::switchState(LoadingState::getNextState(std::make_shared<ChartingState>(), false));
}

void ChartingState::loadJson(const std::string& name) {
    if (!safeSongName(name)) return;
    auto song = Song::loadFromJson(HelperFunctions::toLowerCase(name), HelperFunctions::toLowerCase(name));
    if (!song) {
        ZQ_TRACE("no chart of \"" + name + "\" to reload; the editor keeps its chart");
        return;
    }
    SongContext::current.SONG = song;
    switchToEditor();
}

void ChartingState::loadAutosave() {
    const engine::Dynamic stored = G::save().data.get("autosave");
    if (!stored.isString()) {
        ZQ_TRACE("no autosave to load");
        return;
    }
    auto song = Song::parseJSONshit(stored.asString());
    if (!song) {
        ZQ_TRACE("the autosave is not a readable chart; ignored");
        return;
    }
    SongContext::current.SONG = song;
    switchToEditor();
}

void ChartingState::autosaveSong() {
    G::save().data.set("autosave", chartText());
    G::save().flush();
}

void ChartingState::saveLevel() {
    if (_file) {
        ZQ_TRACE("a save is already waiting for its dialog; this one is refused");
        return;
    }
    const std::string text = chartText();
    _file = std::make_shared<engine::FileReference>();
    // The listeners live in the request itself, so they name it without owning it.
    std::weak_ptr<engine::FileReference> request = _file;
    for (const char* type :
         {engine::FileReference::COMPLETE, engine::FileReference::CANCEL, engine::FileReference::IO_ERROR})
        _file->addEventListener(type, [this, request](const std::string&) {
            // Only this request's own answer clears it.
            if (_file && _file == request.lock()) onSaveDone();
        });
    std::shared_ptr<engine::SaveDialog> dialog = engine::SaveDialog::current();
    if (!dialog) dialog = std::make_shared<engine::SaveAsPanelDialog>(chartsFolder());
    dialog->open(_file, text, HelperFunctions::toLowerCase(_song->song) + ".json");
}

void ChartingState::onSaveDone() {
    for (const char* type :
         {engine::FileReference::COMPLETE, engine::FileReference::CANCEL, engine::FileReference::IO_ERROR})
        _file->removeEventListener(type);
    _file.reset();
}

void ChartingState::clearSong() {
    for (SectionData& section : _song->notes) ChartEdits::clearSection(section);
    updateGrid();
}

void ChartingState::resetChart() {
    for (SectionData& section : _song->notes) ChartEdits::clearSection(section);
    resetSection(true);
}

std::optional<NoteEntry> ChartingState::entryOf(const Note& note) const {
    for (const Drawn& d : drawn_)
        if (d.sprite.get() == &note) return d.entry;
    if (lastNote.get() == &note && lastNoteEntry) return lastNoteEntry;
    return std::nullopt;
}

void ChartingState::addNote(const std::optional<NoteEntry>& note) {
    NoteEntry entry;
    if (note) {
        entry = *note;
    } else {
        entry.strumTime = getStrumTime(dummyArrow->y) + sectionStartTime();
        entry.lane = std::floor(static_cast<double>(G::mouse().x) / GRID_SIZE);
        entry.sustainLength = 0;
    }
    // An added note ends what Control+Z gives back; the toggle of the drawn selection holds again.
    deleted_.reset();
    insertNote(curSection, entry);
}

void ChartingState::insertNote(int section, const NoteEntry& entry) {
    _song->notes[static_cast<std::size_t>(section)].sectionNotes.push_back(entry);
    curSelectedNote = entry;
    updateGrid();
    updateNoteUI();
    autosaveSong();
}

void ChartingState::deleteNote(const std::shared_ptr<Note>& note) {
    const std::optional<NoteEntry> entry = note ? entryOf(*note) : std::nullopt;
    lastNote = note;
    lastNoteEntry = entry;
    // The entry as drawn, with all it holds, is what Control+Z brings back.
    if (entry && ChartEdits::deleteNotes(currentSection(), entry->strumTime, static_cast<int>(entry->lane)) > 0)
        deleted_ = Deleted{*entry, curSection};
    updateGrid();
}

void ChartingState::toggleDeleted() {
    for (std::size_t i = 0; i < _song->notes.size(); ++i) {
        SectionData& section = _song->notes[i];
        const auto held = std::find_if(section.sectionNotes.begin(), section.sectionNotes.end(),
                                       [this](const NoteEntry& e) { return e.id == deleted_->entry.id; });
        if (held == section.sectionNotes.end()) continue;
        ZQ_TRACE("delete note");
        // Taken out as it is now (a sustain changed since it came back stays changed).
        deleted_ = Deleted{*held, static_cast<int>(i)};
        const std::uint64_t id = held->id;
        section.removeNotes([id](const NoteEntry& e) { return e.id == id; });
        updateGrid();
        return;
    }
    ZQ_TRACE("add note");
    // Back into the section it came from; a section list rebuilt since takes it in the shown one.
    const bool sectionThere = deleted_->section >= 0 && deleted_->section < static_cast<int>(_song->notes.size());
    insertNote(sectionThere ? deleted_->section : curSection, deleted_->entry);
}

void ChartingState::selectNote(const std::shared_ptr<Note>& note) {
    const std::optional<NoteEntry> entry = note ? entryOf(*note) : std::nullopt;
    if (entry)
        if (NoteEntry* found = ChartEdits::findNote(currentSection(), entry->strumTime, static_cast<int>(entry->lane)))
            curSelectedNote = *found;
    updateGrid();
    updateNoteUI();
}

void ChartingState::changeNoteSustain(double value) {
    if (curSelectedNote) {
        curSelectedNote->sustainLength = ChartEdits::changedSustain(curSelectedNote->sustainLength, value);
        // A selection that was deleted no longer changes the chart.
        if (NoteEntry* entry = ChartEdits::findById(*_song, curSelectedNote->id))
            entry->sustainLength = curSelectedNote->sustainLength;
        stepperSusLength->setValue(curSelectedNote->sustainLength);
    }
    updateGrid();
}

std::vector<std::vector<NoteEntry>*> ChartingState::getNotes() {
    std::vector<std::vector<NoteEntry>*> lists;
    for (SectionData& section : _song->notes) lists.push_back(&section.sectionNotes);
    return lists;
}

void ChartingState::addSection(int lengthInSteps) { ChartEdits::addSection(*_song, lengthInSteps); }

double ChartingState::musicTime() const { return G::sound().music ? G::sound().music->time() : 0; }

void ChartingState::setMusicTime(double ms) {
    if (G::sound().music) G::sound().music->setTime(ms);
}

void ChartingState::pauseBoth() {
    if (G::sound().music) G::sound().music->pause();
    if (vocals) vocals->pause();
}

void ChartingState::changeSection(int index, bool moveMusic) {
    ZQ_TRACE("changing section" + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(_song->notes.size())) {
        ZQ_TRACE("bro wtf I AM NULL");
        return;
    }
    ZQ_TRACE("naw im not null");
    curSection = index;
    updateGrid();
    if (moveMusic) {
        pauseBoth();
        setMusicTime(sectionStartTime());
        if (vocals) vocals->setTime(musicTime());
        Conductor::songPosition = musicTime();
        updateCurStep();
    }
    updateGrid();
    updateSectionUI();
}

void ChartingState::copySection(int distance) {
    if (ChartEdits::copySection(*_song, curSection, distance, Conductor::stepCrochet)) updateGrid();
}

void ChartingState::resetSection(bool toSongStart) {
    updateGrid();
    pauseBoth();
    setMusicTime(sectionStartTime());
    if (toSongStart) {
        setMusicTime(0);
        curSection = 0;
    }
    if (vocals) vocals->setTime(musicTime());
    Conductor::songPosition = musicTime();
    updateCurStep();
    updateGrid();
    updateSectionUI();
}

void ChartingState::clearSection() {
    ChartEdits::clearSection(currentSection());
    updateGrid();
}

void ChartingState::swapSection() {
    if (currentSection().sectionNotes.empty()) return;
    ChartEdits::swapSection(currentSection());
    updateGrid();
}

void ChartingState::shiftNotes(int sections, int steps, int ms) {
    ChartEdits::shiftNotes(*_song, sections, steps, ms);
    if (curSection >= static_cast<int>(_song->notes.size())) curSection = static_cast<int>(_song->notes.size()) - 1;
    updateGrid();
    updateSectionUI();
    updateNoteUI();
}

double ChartingState::sectionStartTime() const { return ChartTiming::sectionStartTime(*_song, curSection); }

int ChartingState::recalculateSteps() {
    curStep = ChartTiming::recalculateSteps(musicTime(), Conductor::bpmChangeMap, Conductor::stepCrochet);
    updateBeat();
    return curStep;
}

double ChartingState::getYfromStrum(double strumTime) const {
    return ChartTiming::yFromStrum(strumTime, gridBG->y, gridBG->height, Conductor::stepCrochet);
}

double ChartingState::getStrumTime(double y) const {
    return ChartTiming::strumFromY(y, gridBG->y, gridBG->height, Conductor::stepCrochet);
}

void ChartingState::updateGrid() {
    const SectionData& section = currentSection();
    const int length = ChartTiming::drawnLength(section);

    auto replaceInPlace = [this](std::shared_ptr<engine::Sprite>& old, std::shared_ptr<engine::Sprite> fresh) {
        if (old) remove(old, false);
        old = std::move(fresh);
        add(old);
    };
    replaceInPlace(gridBG, engine::GridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 8, GRID_SIZE * length));
    replaceInPlace(gridBlackLine, dividerLine());

    curRenderedNotes->clear();
    curRenderedSustains->clear();
    drawn_.clear();

    Conductor::changeBPM(ChartTiming::sectionTempo(*_song, curSection));

    const double start = sectionStartTime();
    for (std::size_t i = 0; i < section.sectionNotes.size(); ++i) {
        const NoteEntry entry = section.sectionNotes[i];
        const int lane = static_cast<int>(entry.lane);
        auto note = std::make_shared<Note>(entry.strumTime, lane % 4);
        note->strumTime = entry.strumTime; // the arrow keeps the entry's time as it is
        note->sustainLength = entry.sustainLength;
        note->setGraphicSize(GRID_SIZE, GRID_SIZE);
        note->updateHitbox();
        note->x = std::floor(lane * static_cast<double>(GRID_SIZE));
        const double r = ChartTiming::wrap(entry.strumTime - start, Conductor::stepCrochet * length);
        note->y = std::floor(getYfromStrum(r));
        if (curSelectedNote && curSelectedNote->id == entry.id) {
            lastNote = note;
            lastNoteEntry = entry;
        }
        curRenderedNotes->add(note);
        drawn_.push_back({note, entry});
        if (entry.sustainLength > 0) {
            // Past 2^24 pixels (hours of sustain) the bar's edge would no longer be a whole pixel.
            const double height = std::min(
                std::floor(entry.sustainLength * gridBG->height / (Conductor::stepCrochet * length)), double(1 << 24));
            if (height > 0)
                curRenderedSustains->add(plainBar(note->x + GRID_SIZE * 0.5, note->y + GRID_SIZE, 8, height));
        }
    }
}

std::shared_ptr<engine::Sprite> ChartingState::dividerLine() const {
    return plainBar(gridBG->x + gridBG->width * 0.5, 0, 2, std::max(1.0, std::floor(gridBG->height)),
                    engine::Color::BLACK);
}

void ChartingState::beatHit() {
    ZQ_TRACE("beat");
    MusicBeatState::beatHit();
    const engine::Animation* current = player2->animation.curAnim();
    if (!current || current->name.rfind("sing", 0) != 0) player2->playAnim("idle");
    player1->dance();
}

// One frame of the editor, phase by phase in a fixed order: the icons, the help line and the
// clock, the digits, the strum line and its claps, the section advance in playback, the mouse,
// the keys that work while the title field has the keyboard and those that do not, the readout.
void ChartingState::update(double elapsed) {
    // Focus as the frame starts: the keys the title field takes stay off for the whole frame.
    const bool typing = typingShit->hasFocus();

    updateHeads();
    showSnapHelp();
    curStep = recalculateSteps();
    toggleSnapOnControl();
    Conductor::songPosition = musicTime();
    _song->song = typingShit->text();
    // Digits: while the title field has the keyboard they are typing, not notes.
    if (!typing) notesOnDigits();
    moveStrumLine();
    clapNotesOnTheLine();
    advanceSectionInPlayback();
    const bool inGrid = mouseInGrid();
    clickNotesOrGrid(inGrid);
    if (inGrid) moveCursorSquare();
    testPlayOnEnter();
    if (!typing) sustainOnEAndQ();
    cycleTabsOnTab();
    if (!typing) {
        undoOnControlZ();
        changeSectionOnKeys();
        playOrPauseOnSpace();
        resetOnR();
        if (musicTime() < 0 || curStep < 0) setMusicTime(0);
        scrollOnWheel();
        scrollOnWAndS();
    }
    _song->bpm = tempBpm;
    showPosition();

    MusicBeatState::update(elapsed);
}

void ChartingState::showSnapHelp() {
    snapText->setText("Snap: 1/" + std::to_string(snap) + " (" +
                      (doSnapShit ? "Control to disable" : "Snap Disabled, Control to renable") +
                      ")\nAdd Notes: 1-8 (or click)\n");
}

void ChartingState::toggleSnapOnControl() {
    if (G::keys().justPressed(Key::CONTROL)) doSnapShit = !doSnapShit;
}

// Each digit pressed takes the drawn notes of its lane off the strum line; when none was there,
// each adds a note in its lane at the song position instead.
void ChartingState::notesOnDigits() {
    std::array<bool, 8> pressed{};
    for (std::size_t i = 0; i < digitKeys.size(); ++i) pressed[i] = G::keys().justPressed(digitKeys[i]);
    bool deleted = false;
    std::vector<std::shared_ptr<Note>> onLine;
    for (const Drawn& d : drawn_) {
        const int lane = static_cast<int>(d.entry.lane);
        if (lane >= 0 && lane < 8 && pressed[static_cast<std::size_t>(lane)] && strumLine->overlaps(*d.sprite))
            onLine.push_back(d.sprite);
    }
    for (const auto& note : onLine) {
        deleteNote(note);
        deleted = true;
        ZQ_TRACE("deelte note");
    }
    if (!deleted)
        for (std::size_t i = 0; i < pressed.size(); ++i)
            if (pressed[i]) addNote(NoteEntry(Conductor::songPosition, static_cast<double>(i), 0));
}

// The strum line sweeps the section's grid with the song position and starts again at its top
// every section length; before the section's start it stands above the grid.
void ChartingState::moveStrumLine() {
    const double span = Conductor::stepCrochet * ChartTiming::drawnLength(currentSection());
    strumLine->y = getYfromStrum(ChartTiming::wrap(Conductor::songPosition - sectionStartTime(), span));
}

// With hitsounds on and the music playing, each note the strum line passes claps once, until
// the next pause.
void ChartingState::clapNotesOnTheLine() {
    if (!playClaps || !G::sound().music || !G::sound().music->playing()) return;
    engine::overlap(strumLine, curRenderedNotes, [this](engine::Sprite&, Note& note) {
        for (const Drawn& d : drawn_)
            if (d.sprite.get() == &note) {
                if (std::find(claps.begin(), claps.end(), d.sprite) == claps.end()) {
                    claps.push_back(d.sprite);
                    G::sound().play(Paths::sound("SNAP"));
                }
                break;
            }
    });
}

// Playback moves on to the next section (appended when there is none) every 16 steps, on a beat
// a multiple of 4, and leaves the music where it is.
void ChartingState::advanceSectionInPlayback() {
    if (curBeat % 4 != 0 || curStep < 16 * (curSection + 1)) return;
    ZQ_TRACE(std::to_string(curStep));
    ZQ_TRACE(std::to_string(currentSection().lengthInSteps * (curSection + 1)));
    ZQ_TRACE("DUMBSHIT");
    if (curSection + 1 >= static_cast<int>(_song->notes.size())) addSection();
    changeSection(curSection + 1, false);
}

// The mouse strictly inside the section's grid; on its border it is outside.
bool ChartingState::mouseInGrid() {
    const engine::Mouse& mouse = G::mouse();
    return mouse.x > gridBG->x && mouse.x < gridBG->x + gridBG->width && mouse.y > gridBG->y &&
        mouse.y < gridBG->y + GRID_SIZE * ChartTiming::drawnLength(currentSection());
}

// A click on drawn notes deletes them (selects them with Control held); on an empty cell of the
// grid it adds a note at the cursor square.
void ChartingState::clickNotesOrGrid(bool inGrid) {
    engine::Mouse& mouse = G::mouse();
    if (!mouse.justPressed()) return;
    std::vector<std::shared_ptr<Note>> under;
    for (const Drawn& d : drawn_)
        if (mouse.overlaps(*d.sprite)) under.push_back(d.sprite);
    if (!under.empty()) {
        for (const auto& note : under) {
            if (G::keys().pressed(Key::CONTROL))
                selectNote(note);
            else
                deleteNote(note);
        }
    } else if (inGrid && engine::UIEvents::mouseFree(this)) {
        addNote();
    }
}

// The cursor square snaps to the cell under the mouse; with Shift it follows the mouse's height.
void ChartingState::moveCursorSquare() {
    const engine::Mouse& mouse = G::mouse();
    dummyArrow->x = std::floor(mouse.x / static_cast<double>(GRID_SIZE)) * GRID_SIZE;
    dummyArrow->y =
        G::keys().pressed(Key::SHIFT) ? mouse.y : std::floor(mouse.y / static_cast<double>(GRID_SIZE)) * GRID_SIZE;
}

// Enter plays the chart in the song screen; the editor reopens at this section.
void ChartingState::testPlayOnEnter() {
    if (!G::keys().justPressed(Key::ENTER)) return;
    lastSection = curSection;
    SongContext::current.SONG = _song;
    if (G::sound().music) G::sound().music->stop();
    if (vocals) vocals->stop();
    G::switchState(LoadingState::getNextState(SongScreen::make(), false));
}

void ChartingState::sustainOnEAndQ() {
    if (G::keys().justPressed(Key::E)) changeNoteSustain(Conductor::stepCrochet);
    if (G::keys().justPressed(Key::Q)) changeNoteSustain(-Conductor::stepCrochet);
}

// Tab steps through the panel's first three tabs ("Assets", "Note", "Section"), Shift+Tab back.
void ChartingState::cycleTabsOnTab() {
    if (!G::keys().justPressed(Key::TAB)) return;
    int tab = UI_box->selectedTab();
    if (G::keys().pressed(Key::SHIFT)) {
        tab -= 1;
        if (tab < 0) tab = 2;
    } else {
        tab += 1;
        if (tab >= 3) tab = 0;
    }
    UI_box->setSelectedTab(tab);
}

// Control+Z toggles the entry the last delete took, or with none the arrow of the selection.
void ChartingState::undoOnControlZ() {
    const engine::Keyboard& keys = G::keys();
    if (!keys.pressed(Key::CONTROL) || !keys.justPressed(Key::Z)) return;
    if (deleted_) {
        toggleDeleted();
    } else if (lastNote) {
        if (curRenderedNotes->contains(lastNote)) {
            ZQ_TRACE("delete note");
            deleteNote(lastNote);
        } else if (lastNoteEntry) {
            ZQ_TRACE("add note");
            addNote(lastNoteEntry);
        }
    }
}

// D or Right goes a section on, A or Left one back (four with Shift); the music follows.
void ChartingState::changeSectionOnKeys() {
    const engine::Keyboard& keys = G::keys();
    const int jump = keys.pressed(Key::SHIFT) ? 4 : 1;
    if (keys.pressed(Key::CONTROL)) return;
    if (keys.justPressed(Key::D) || keys.justPressed(Key::RIGHT)) changeSection(curSection + jump);
    if (keys.justPressed(Key::A) || keys.justPressed(Key::LEFT)) changeSection(curSection - jump);
}

void ChartingState::playOrPauseOnSpace() {
    if (!G::keys().justPressed(Key::SPACE)) return;
    auto music = G::sound().music;
    if (music && music->playing()) {
        music->pause();
        if (vocals) vocals->pause();
        claps.clear();
    } else {
        if (vocals) vocals->play();
        if (music) music->play();
    }
}

// R goes back to the section's start, Shift+R to the song's.
void ChartingState::resetOnR() {
    if (G::keys().justPressed(Key::R)) resetSection(G::keys().pressed(Key::SHIFT));
}

// The wheel pauses and jumps: by a step over `snap` from the step's start while snapping, else by
// 0.4 of a step from where the music is.
void ChartingState::scrollOnWheel() {
    const engine::Mouse& mouse = G::mouse();
    if (mouse.wheel == 0 || !engine::UIEvents::mouseFree(this)) return;
    pauseBoth();
    claps.clear();
    const double stepStart = curStep * Conductor::stepCrochet;
    ZQ_TRACE(engine::numberToText(Conductor::stepCrochet / snap));
    if (doSnapShit)
        setMusicTime(stepStart - mouse.wheel * Conductor::stepCrochet / snap);
    else
        setMusicTime(musicTime() - mouse.wheel * Conductor::stepCrochet * 0.4);
    ZQ_TRACE(engine::numberToText(stepStart) + " + " + engine::numberToText(Conductor::stepCrochet / snap) + " -> " +
             engine::numberToText(musicTime()));
    if (vocals) vocals->setTime(musicTime());
}

// Held W or S scrolls 700 ms of song a second, W back; with Shift each press jumps two steps.
void ChartingState::scrollOnWAndS() {
    const engine::Keyboard& keys = G::keys();
    if (!keys.pressed(Key::SHIFT)) {
        if (keys.pressed(Key::W) || keys.pressed(Key::S)) {
            pauseBoth();
            claps.clear();
            const double daTime = 700 * G::elapsed;
            setMusicTime(musicTime() + (keys.pressed(Key::W) ? -daTime : daTime));
            if (vocals) vocals->setTime(musicTime());
        }
    } else if (keys.justPressed(Key::W) || keys.justPressed(Key::S)) {
        pauseBoth();
        const double daTime = Conductor::stepCrochet * 2;
        setMusicTime(musicTime() + (keys.justPressed(Key::W) ? -daTime : daTime));
        if (vocals) vocals->setTime(musicTime());
    }
}

// The song position and the instrumental's length in seconds, the section and the step.
void ChartingState::showPosition() {
    const double length = G::sound().music ? G::sound().music->length() : 0;
    bpmTxt->setText(seconds(Conductor::songPosition) + " / " + seconds(length) +
                    "\nSection: " + std::to_string(curSection) + "\nCurStep: " + std::to_string(curStep));
}
