/*
 * Runs the character choice: sprites stand in a row, the camera slides to the selected one, and
 * accepting leads on to the song screen. create() passes through changeSelection(0), so the first
 * highlight, slide and tint come from the same code as a key press. canSelect is false during a
 * slide and becomes true when it ends; alreadySelectedShit shuts input once accept() has run.
 * curSelected indexes menuItems, selectedCharPriv and the sprite group alike, so the three must
 * keep the same order.
 */
#include "menus/CharacterState.h"

#include "characters/ScriptArgs.h"
#include "frame/BfSave.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/MenuTint.h"
#include "menus/SelectSprite.h"
#include "play/SongScreen.h"

#include "engine/core/Camera.h"
#include "engine/core/Flicker.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

CharacterState::CharacterState(std::shared_ptr<engine::TransitionData> transIn,
                               std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void CharacterState::create() {
    ZQ_TRACE("this loaded 0000");
    // A point for the camera to look at. The tween moves it, and layOut() passes its position to
    // the camera.
    camFollow = std::make_shared<engine::Object>(0, 0, 1, 1);

    menuBG = std::make_shared<engine::Sprite>(0, 0, Paths::getPath("images/menuBGChar.png", engine::AssetType::Image));
    menuBG->updateHitbox();
    menuBG->screenCenter();
    menuBG->antialiasing = true;
    // Factor 0 holds the picture still while the camera travels along the row. The texts, heading
    // and arrows are pinned in the same way; the character sprites use 1 horizontally and so slide
    // past.
    menuBG->scrollFactor.set(0, 0);
    add(menuBG);

    // Takes its y from the background, which therefore has to be centred first.
    txtDescription = std::make_shared<engine::Text>(engine::G::width * 0.075, menuBG->y + 200, 0, "", 32);
    txtDescription->setAlignment("center");
    txtDescription->setFormat(Paths::font("vcr.ttf"), 32);
    txtDescription->setBorderStyle(engine::BorderStyle::Outline, 0xFF000000, 1.5, 1);
    txtDescription->color = 0xFFFFFFFF;
    txtDescription->scrollFactor.set(0, 0);
    add(txtDescription);

    boyfriends = std::make_shared<engine::TypedGroup<SelectSprite>>();
    add(boyfriends);
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        // Sprites are added in menuItems order, 1200 apart: entry 0 at x 0, entry 1 at 1200.
        auto sprite = std::make_shared<SelectSprite>(1200.0 * static_cast<double>(i), 170, menuItems[i]);
        sprite->scrollFactor.set(1, 0);
        boyfriends->add(sprite);
    }
    // Needs at least one menu item, as front() on an empty list is undefined. A first sprite 400
    // wide puts the follow point at x 200.
    const auto& first = boyfriends->members.front();
    camFollow->x = first->x + first->width / 2;

    auto heading = std::make_shared<Alphabet>(0, 50, "CHARACTER SELECT", true, false);
    heading->screenCenter(engine::Axes::X);
    heading->scrollFactor.set(0, 0);
    add(heading);
    ZQ_TRACE("this loaded2");

    auto arrows = std::make_shared<engine::Sprite>(
        0, 0, Paths::getPath("images/gameSelect/arrowsz.png", engine::AssetType::Image));
    arrows->screenCenter();
    arrows->antialiasing = true;
    arrows->scrollFactor.set(0, 0);
    add(arrows);

    // The text given here is replaced by layOut() before create() ends.
    txtOptionTitle = std::make_shared<engine::Text>(engine::G::width * 0.7, 10, 0, "dfgdfgdg", 32);
    txtOptionTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "right");
    txtOptionTitle->alpha = 0.7;
    txtOptionTitle->scrollFactor.set(0, 0);
    add(txtOptionTitle);

    // Both calls need finished parts: changeSelection() uses the background, the sprites and
    // camFollow, and layOut() uses camFollow and the title text.
    changeSelection(0);
    layOut();
    MusicBeatState::create();
}

// Repeated on each update because the tween moves only camFollow; without this call the camera
// would stay where it was.
void CharacterState::layOut() {
    engine::G::camera()->focusOn({camFollow->x, camFollow->y});
    txtOptionTitle->setText("poop");
    // Computed after setText(), since the width follows the text. On a screen 1280 wide, a title
    // 100 wide goes to x 1170, leaving a margin of 10.
    txtOptionTitle->x = engine::G::width - (txtOptionTitle->width + 10);
}

// A change of 0 applies the current entry again, with its sound, slide and tint. Both directions
// are opened first and closed again below where the selection has reached an end.
void CharacterState::changeSelection(int change) {
    canSelectLeft = canSelectRight = true;
    canSelect = false;
    engine::G::sound().play(Paths::sound("scrollMenu"), 0.4f);
    curSelected += change;
    // Dims and pauses the whole row, so the previous entry need not be remembered; the selected
    // one is restored further down.
    boyfriends->forEach([](const std::shared_ptr<SelectSprite>& sprite) {
        sprite->alpha = 0.6;
        sprite->animation.pause();
    });

    const int count = static_cast<int>(menuItems.size());
    // Steps past either end wrap round: -1 from entry 0 selects the last entry, and +1 from the
    // last selects entry 0, which also closes the left side.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) {
        curSelected = 0;
        canSelectLeft = false;
    } else if (curSelected == 0) {
        canSelectLeft = false;
    } else if (curSelected == 2) {
        canSelectRight = false;
    }

    const auto& selected = boyfriends->members[static_cast<std::size_t>(curSelected)];
    selected->alpha = 1;
    selected->animation.play("idle");

    // The tween may outlast the screen. A weak pointer neither keeps the screen alive nor dangles:
    // lock() gives null once it is gone and the callback does nothing. shared_from_this() requires
    // the screen to be held by a shared_ptr already.
    std::weak_ptr<engine::Basic> weak = shared_from_this();
    engine::TweenOptions options;
    options.ease = engine::Ease::smoothStepOut;
    options.onComplete = [weak](engine::Tween&) {
        if (auto screen = std::static_pointer_cast<CharacterState>(weak.lock())) {
            screen->canSelect = true;
            ZQ_TRACE("allow selection");
        }
    };
    // Aims at the middle of the sprite, the same point create() uses. A sprite at 1200 that is 400
    // wide gives 1400.
    engine::Tween::tween(camFollow, {{"x", selected->x + selected->width / 2}}, 1, options);
    charCheckLmao();
}

void CharacterState::charCheckLmao() {
    // curSelected can also be written through Reflection, so it is checked before it is used as an
    // index.
    if (curSelected < 0 || curSelected >= static_cast<int>(menuItems.size())) return;
    const std::string& entry = menuItems[static_cast<std::size_t>(curSelected)];
    engine::ColorValue color = 0;
    if (entry == "BOYFRIEND")
        color = bf1Color;
    else if (entry == "QUILLOP")
        color = bf2Color;
    else
        return;
    // Reached for the two names above; another entry returns earlier and keeps the tint that is
    // already there.
    MenuTint::to(menuBG, 1, color);
}

void CharacterState::update(double elapsed) {
    layOut();

    const bool left = controls().LEFT_P();
    const bool right = controls().RIGHT_P();
    const bool accepted = controls().ACCEPT();
    if (!alreadySelectedShit) {
        // changeSelection() clears canSelect, so at most one of these three lines acts in a frame:
        // left and right together move left, and an accept pressed with a move is ignored.
        if (left && canSelect && canSelectLeft) changeSelection(-1);
        if (right && canSelect && canSelectRight) changeSelection(1);
        if (accepted && canSelect) accept();
        // Does not wait for canSelect, so the player can leave during a slide, though not after
        // accepting. Without a stateReturn function the main menu follows.
        if (controls().BACK()) engine::G::switchState(stateReturn ? stateReturn() : std::make_shared<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}

void CharacterState::accept() {
    // Set first, so that update() ignores further presses during the 0.7 s before the switch.
    alreadySelectedShit = true;
    engine::G::sound().play(Paths::sound("confirmMenu"));
    // selectedChar is static, so the choice outlasts this screen. selectedCharPriv needs an entry
    // for each menu item.
    selectedChar = selectedCharPriv[static_cast<std::size_t>(curSelected)];
    ZQ_TRACE(BfSave::bfMode);
    const auto& selected = boyfriends->members[static_cast<std::size_t>(curSelected)];
    selected->animation.play("cheer");
    engine::Flicker::flicker(selected, 0, 0.04);
    // The delay leaves time for the cheer animation. The callback captures nothing, so it does not
    // depend on the screen's members.
    engine::Timer::start(0.7, [](engine::Timer&) {
        engine::G::switchState(LoadingState::getNextState(SongScreen::make(), true));
    })->owner = shared_from_this();
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // storyMode and selectedChar are static and therefore go through property accessors that
    // ignore the instance. selectedChar has a getter alone and reads as an empty Value until a
    // character is chosen.
    Reflection::declare<CharacterState>("CharacterState", "MusicBeatState")
        .field("curSelected", &CharacterState::curSelected)
        .field("canSelect", &CharacterState::canSelect)
        .field("alreadySelectedShit", &CharacterState::alreadySelectedShit)
        .field("canSelectLeft", &CharacterState::canSelectLeft)
        .field("canSelectRight", &CharacterState::canSelectRight)
        .property(
            "storyMode", [](CharacterState&) { return Value(CharacterState::storyMode); },
            [](CharacterState&, const Value& v) { return Reflection::fromValue(v, CharacterState::storyMode); })
        .property("selectedChar",
                  [](CharacterState&) {
                      return CharacterState::selectedChar ? Value(*CharacterState::selectedChar) : Value();
                  })
        .method("changeSelection",
                [](CharacterState& s, const Reflection::Args& a) {
                    s.changeSelection(ScriptArgs(a).integer(0));
                    return Value();
                })
        .method("charCheckLmao", [](CharacterState& s, const Reflection::Args&) {
            s.charCheckLmao();
            return Value();
        });
    return true;
}();

} // namespace
