/*
 * Builds a pause menu over the song and turns key presses into a new selection, an offset step or
 * a menu action. The constructor makes the music, the shade, the texts and the items, then sets
 * the selection and the camera. update() raises the music's volume, passes over input in its first
 * call, and after that hands presses to changeSelection() or stepOffset() before choose(). The
 * first offset step swaps in a shorter item list, which choose() then reads through the same
 * curSelected.
 */
#include "menus/PauseSubState.h"

#include "frame/CoolUtil.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/OffsetMarker.h"
#include "modchart/ModchartState.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/DisplayText.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/NumberText.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <cmath>
#include <limits>

std::string PauseSubState::offsetLine(double offset) {
    return "Additive Offset (Left, Right): " + engine::numberToText(offset) + " - Description - " +
        "Adds value to global offset, per song.";
}

PauseSubState::PauseSubState(double, double) : MusicBeatSubstate() {
    pauseMusic = std::make_shared<engine::Sound>();
    pauseMusic->loadEmbedded(Paths::music("breakfast"), true, true, {}, true);
    pauseMusic->setVolume(0);
    // The length is the file's own claim: kept inside the int range before it is converted.
    const double half = std::min(std::floor(pauseMusic->length() / 2), double(std::numeric_limits<int>::max()));
    // Playback starts at a random point in the first half of the track: a length of 180000 gives a
    // position between 0 and 90000.
    pauseMusic->play(false, engine::G::random().integer(0, static_cast<int>(half)));
    engine::G::sound().list.add(pauseMusic);

    auto bg = std::make_shared<engine::Sprite>();
    bg->makeGraphic(engine::G::width, engine::G::height, 0xFF000000);
    bg->alpha = 0;
    bg->scrollFactor = {0, 0};
    add(bg);

    auto levelInfo = std::make_shared<engine::Text>(
        20, 15, 0, PlayState::SONG ? engine::DisplayText::cut(PlayState::SONG->song, "the chart's song name") : "", 32);
    levelInfo->scrollFactor = {0, 0};
    levelInfo->setFormat(Paths::font("vcr.ttf"), 32);
    levelInfo->updateHitbox();
    add(levelInfo);

    auto levelDifficulty =
        std::make_shared<engine::Text>(20, 15 + 32, 0, CoolUtil::difficultyString().value_or(""), 32);
    levelDifficulty->scrollFactor = {0, 0};
    levelDifficulty->setFormat(Paths::font("vcr.ttf"), 32);
    levelDifficulty->updateHitbox();
    add(levelDifficulty);

    // Both lines are right-aligned with a 20 px margin: on a 1280 px screen a 300 px text gets x
    // 960. This comes after the format is set, since the font decides the width.
    for (const auto& text : {levelInfo, levelDifficulty}) {
        text->alpha = 0;
        text->x = engine::G::width - (text->width + 20);
    }

    // One options object serves three tweens and gets a new delay between them: the shade fades at
    // once, the song name after 0.3 s and the difficulty after 0.5 s. Both texts slide down 5 px,
    // from 15 to 20 and from 47 to 52.
    engine::TweenOptions ease;
    ease.ease = engine::Ease::quartInOut;
    engine::Tween::tween(bg, {{"alpha", 0.6}}, 0.4, ease);
    ease.startDelay = 0.3;
    engine::Tween::tween(levelInfo, {{"alpha", 1}, {"y", 20}}, 0.4, ease);
    ease.startDelay = 0.5;
    engine::Tween::tween(levelDifficulty, {{"alpha", 1}, {"y", levelDifficulty->y + 5}}, 0.4, ease);

    grpMenuShit = std::make_shared<engine::TypedGroup<Alphabet>>();
    add(grpMenuShit);

    perSongOffset = std::make_shared<engine::Text>(5, engine::G::height - 18, 0, offsetLine(PlayState::songOffset), 12);
    perSongOffset->scrollFactor = {0, 0};
    perSongOffset->setFormat("VCR OSD Mono", 16, 0xFFFFFFFF, "left", engine::BorderStyle::Outline, 0xFF000000);
    add(perSongOffset);

    buildItems();
    changeSelection();
    useHudCamera();
}

void PauseSubState::buildItems() {
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        // Three items start at y 30, 100 and 170.
        auto songText = std::make_shared<Alphabet>(0, 30 + 70 * static_cast<double>(i), menuItems[i], true, false);
        songText->isMenuItem = true;
        songText->targetY = static_cast<double>(i);
        grpMenuShit->add(songText);
    }
}

// Puts the overlay on the last camera of the list. Only members present at the time of the call
// are reached, so items built later need another call; with no cameras nothing changes.
void PauseSubState::useHudCamera() {
    const auto& list = engine::G::cameras().list;
    if (list.empty()) return;
    cameras = {list.back()};
    for (const auto& member : members)
        if (member) member->cameras = cameras;
    for (const auto& item : grpMenuShit->members)
        if (item) item->cameras = cameras;
}

void PauseSubState::changeSelection(int change) {
    // A step past either end goes to the opposite end: with three items, 0 - 1 gives 2 and 2 + 1
    // gives 0. A change of 0 only refreshes the rows.
    curSelected += change;
    if (curSelected < 0) curSelected = static_cast<int>(menuItems.size()) - 1;
    if (curSelected >= static_cast<int>(menuItems.size())) curSelected = 0;

    int k = 0;
    for (const auto& item : grpMenuShit->members) {
        if (!item) continue;
        // Rows are counted from the selected one: with item 1 selected the targets are -1, 0 and
        // 1, and only the row at 0 is fully opaque.
        item->targetY = k - curSelected;
        item->alpha = item->targetY == 0 ? 1.0 : 0.6;
        ++k;
    }
}

void PauseSubState::destroy() {
    // The overlay made this sound, so it ends it here, before the base class tears down the rest.
    if (pauseMusic) pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}

void PauseSubState::update(double elapsed) {
    // The volume grows by 0.01 per second of elapsed time, so it takes about 50 s to get from
    // silence to 0.5.
    if (pauseMusic->volume() < 0.5) pauseMusic->setVolume(static_cast<float>(pauseMusic->volume() + 0.01 * elapsed));

    MusicBeatSubstate::update(elapsed);
    if (!ready_) {
        ready_ = true;
        return;
    }

    Controls& input = controls();
    const bool upP = input.UP_P();
    const bool downP = input.DOWN_P();
    const bool leftP = input.LEFT_P();
    const bool rightP = input.RIGHT_P();
    const bool accepted = input.ACCEPT();

    // If several directions are pressed in one frame, the first match in the order Up, Down, Left,
    // Right wins.
    if (upP)
        changeSelection(-1);
    else if (downP)
        changeSelection(1);
    else if (leftP)
        stepOffset(-1);
    else if (rightP)
        stepOffset(1);

    if (accepted) choose();
}

void PauseSubState::stepOffset(int change) {
    const double old = PlayState::songOffset;
    PlayState::songOffset = old + change;
    // The result is not used: the offset has already changed and stays changed even when no marker
    // was renamed.
    if (PlayState::SONG) OffsetMarker::rename(PlayState::SONG->song, old, PlayState::songOffset);
    perSongOffset->setText(offsetLine(PlayState::songOffset));
    if (!offsetChanged) {
        grpMenuShit->clear();
        menuItems = {"Restart Song", "Exit to menu"};
        buildItems();
        // Also brings the cursor back into range: index 2 of the old three items does not exist
        // among two and becomes 0.
        changeSelection();
        useHudCamera();
        offsetChanged = true;
    }
}

void PauseSubState::choose() {
    // Actions are picked by the item's text, so these strings must match menuItems in the header
    // and the list in stepOffset(); a text with no match does nothing.
    const std::string chosen = menuItems[static_cast<std::size_t>(curSelected)];
    if (chosen == "Resume") {
        close();
    } else if (chosen == "Restart Song") {
        // The same song context, replay included: the new screen lays the replay's settings again.
        engine::State* screen = parentState();
        // Without a parent screen, or when the new object is not a State, the cast gives null and
        // the overlay simply stays open.
        auto next = screen ? engine::Reflection::createLike(*screen) : nullptr;
        if (auto state = std::dynamic_pointer_cast<engine::State>(next)) engine::G::switchState(state);
    } else if (chosen == "Exit to menu") {
        // The replay's settings were a layer over the player's own options; dropping it brings
        // those back as they were (nothing of the replay was ever written into the save).
        SongContext::current.endRun();
        if (PlayState::luaModchart) {
            // The pointer is shared through PlayState, so it is cleared after die() and later
            // checks find no script.
            PlayState::luaModchart->die();
            PlayState::luaModchart.reset();
        }
        Main* root = Main::root();
        // Only the running cap is lowered: a saved 300 runs at 290 from here, a saved 120 changes
        // nothing, and the save itself is not written.
        if (root && engine::G::save().data.get("fpsCap").asNumber() > 290) root->setFPSCap(290);
        engine::G::switchState(std::make_shared<MainMenuState>());
    }
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    Reflection::declare<PauseSubState>("PauseSubState")
        .factory([](const Reflection::Args& a) {
            // A missing argument counts as 0, so the overlay can be created by name without any.
            return std::make_shared<PauseSubState>(a.size() > 0 ? a[0].asFloat() : 0,
                                                   a.size() > 1 ? a[1].asFloat() : 0);
        })
        .field("curSelected", &PauseSubState::curSelected)
        .field("offsetChanged", &PauseSubState::offsetChanged)
        .method("changeSelection", [](PauseSubState& s, const Reflection::Args& a) {
            s.changeSelection(a.empty() ? 0 : a[0].asInt());
            return engine::Value();
        });
    return true;
}();

} // namespace
