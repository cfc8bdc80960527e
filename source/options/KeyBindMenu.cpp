/*
 * Runs the key-binding overlay as a small state machine held in the string state: "select" goes to
 * "input" on Enter, "input" to "waiting" one frame later, and "waiting" back to "select" once a
 * key is taken or given up. quit() enters "exiting", which lasts until the fade closes the
 * overlay. The lanes are edited in keys, with tempKey holding the selected lane's old key
 * meanwhile, and save() copies them to the save object and the controls.
 */
#include "options/KeyBindMenu.h"

#include "frame/Paths.h"
#include "frame/PlayerSettings.h"
#include "options/OptionsMenu.h"

#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <algorithm>

namespace {

// In lane order, the same as keyText, defaultKeys and keys; all four are read with one index.
const std::array<const char*, 4> saveKeys = {"leftBind", "downBind", "upBind", "rightBind"};

KeyBindMenu::KeyName readKey(const engine::Dynamic& value) {
    if (value.isString()) return value.asString();
    return std::nullopt;
}

// The options screen may not exist, in which case there is no input to hold back.
void setAcceptInput(bool accept) {
    if (OptionsMenu::instance) OptionsMenu::instance->acceptInput = accept;
}

std::shared_ptr<engine::Text> makeText(double y, const std::string& text, int size) {
    auto field = std::make_shared<engine::Text>(-10, y, 1280, text, 72);
    field->scrollFactor = {0, 0};
    field->setFormat(Paths::font("vcr.ttf"), size, engine::Color::WHITE, "center", engine::BorderStyle::Outline,
                     0xFF000000);
    field->setBorderSize(2);
    field->setBorderQuality(3);
    return field;
}

} // namespace

KeyBindMenu::KeyBindMenu(engine::ColorValue bgColor) : engine::SubState(bgColor) {
    const engine::Dynamic& data = engine::G::save().data;
    for (std::size_t lane = 0; lane < keys.size(); ++lane) keys[lane] = readKey(data.get(saveKeys[lane]));
}

void KeyBindMenu::create() {
    // Lanes the save has no key name for get their default here, in memory only; the save object
    // gets it with the next save().
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        if (!keys[lane]) keys[lane] = defaultKeys[lane];

    keyTextDisplay = makeText(0, "", 42);
    blackBox = std::make_shared<engine::Sprite>(0, 0);
    blackBox->makeGraphic(engine::G::width, engine::G::height, engine::Color::BLACK, true);
    add(blackBox);
    infoText = makeText(580, "(Escape to save, backspace to leave without saving)", 24);
    infoText->alpha = 0;
    infoText->screenCenter(engine::Axes::X);
    add(infoText);
    add(keyTextDisplay);

    blackBox->alpha = 0;
    keyTextDisplay->alpha = 0;
    engine::TweenOptions ease;
    ease.ease = engine::Ease::expoInOut;
    engine::Tween::tween(keyTextDisplay, {{"alpha", 1}}, 1, ease);
    engine::Tween::tween(infoText, {{"alpha", 1}}, 1.4, ease);
    engine::Tween::tween(blackBox, {{"alpha", 0.7}}, 1, ease);

    setAcceptInput(false);
    textUpdate();
    engine::SubState::create();
}

void KeyBindMenu::update(double elapsed) {
    // The key that opened the overlay is still down in its first frame.
    if (!opened_) {
        opened_ = true;
        engine::SubState::update(elapsed);
        return;
    }
    const engine::Keyboard& input = engine::G::keys();
    using engine::Key;
    // The empty branch is needed: it ignores all keys during the fade, so a second Escape cannot
    // start quit() again.
    if (state == "exiting") {
    } else if (state == "input") {
        // This step takes a frame of its own. The Enter that chose the lane is then no longer
        // newly pressed when "waiting" reads keys, where Enter would bind the default. The "?" is
        // only a placeholder, and tempKey keeps the real key.
        tempKey = keys[static_cast<std::size_t>(curSelected)];
        keys[static_cast<std::size_t>(curSelected)] = "?";
        textUpdate();
        state = "waiting";
    } else if (state == "select") {
        if (input.justPressed(Key::UP)) {
            playSound("scrollMenu");
            changeItem(-1);
        }
        if (input.justPressed(Key::DOWN)) {
            playSound("scrollMenu");
            changeItem(1);
        }
        if (input.justPressed(Key::ENTER)) {
            playSound("scrollMenu");
            state = "input";
        } else if (input.justPressed(Key::ESCAPE)) {
            quit();
        } else if (input.justPressed(Key::BACKSPACE)) {
            reset();
        }
    } else if (state == "waiting") {
        // Escape and Enter are tested before Key::ANY, which they would match too.
        if (input.justPressed(Key::ESCAPE)) {
            keys[static_cast<std::size_t>(curSelected)] = tempKey;
            state = "select";
            playSound("confirmMenu");
        } else if (input.justPressed(Key::ENTER)) {
            addKey(defaultKeys[static_cast<std::size_t>(curSelected)]);
            save();
            state = "select";
        } else if (input.justPressed(Key::ANY)) {
            // Key::ANY does not tell which key it was, so the first key held down is taken. If
            // none is held, the empty name is refused by addKey() and the lane gets its old key
            // back.
            const std::vector<int> held = input.getIsDown();
            addKey(held.empty() ? std::string() : Key::toString(held.front()));
            save();
            state = "select";
        }
    } else {
        state = "select";
    }

    if (input.justPressed(Key::ANY)) textUpdate();
    engine::SubState::update(elapsed);
}

// With LEFT selected and bound to A, its row reads "> LEFT: A / LEFT ARROW". Bound to its own
// arrow it reads "> LEFT: LEFT ARROW", so the name is not shown twice.
void KeyBindMenu::textUpdate() {
    std::string text = "\n\n";
    for (std::size_t lane = 0; lane < keys.size(); ++lane) {
        const std::string key = keys[lane].value_or("null");
        text += static_cast<int>(lane) == curSelected ? "> " : "  ";
        text += keyText[lane] + ": " + (key != keyText[lane] ? key + " / " : "") + keyText[lane] + " ARROW\n";
    }
    keyTextDisplay->setText(text);
    keyTextDisplay->screenCenter(engine::Axes::XY);
}

// Wraps at both ends: 1 from lane 3 gives lane 0, and -1 from lane 0 gives lane 3.
void KeyBindMenu::changeItem(int change) {
    curSelected += change;
    if (curSelected > 3) curSelected = 0;
    if (curSelected < 0) curSelected = 3;
}

bool KeyBindMenu::refused(const std::string& name) const {
    if (name.empty() || name == "?") return true;
    if (std::find(blacklist.begin(), blacklist.end(), name) != blacklist.end()) return true;
    // Every lane keeps its arrow key; another lane's arrow would drive two lanes.
    for (std::size_t lane = 0; lane < keyText.size(); ++lane)
        if (static_cast<int>(lane) != curSelected && keyText[lane] == name) return true;
    return false;
}

// Example: LEFT is bound to its own arrow "LEFT" and is now given S, which DOWN holds. Handing
// "LEFT" to DOWN would let that arrow drive two lanes, so DOWN gets "DOWN" instead. An old key
// that is missing, empty or "?" is replaced in the same way.
KeyBindMenu::KeyName KeyBindMenu::swappedKey(int lane) const {
    const std::size_t own = static_cast<std::size_t>(lane);
    if (!tempKey || tempKey->empty() || *tempKey == "?") return keyText[own];
    for (std::size_t other = 0; other < keyText.size(); ++other)
        if (other != own && keyText[other] == *tempKey) return keyText[own];
    return tempKey;
}

// Expects tempKey to hold the selected lane's old key, since keys already has "?" there. From A,
// S, W, D, binding S to LEFT gives S, A, W, D.
void KeyBindMenu::addKey(const std::string& name) {
    std::string listed;
    for (const std::string& entry : blacklist) listed += (listed.empty() ? "" : ",") + entry;
    ZQ_TRACE("[" + listed + "]");

    const std::size_t selected = static_cast<std::size_t>(curSelected);
    if (refused(name)) {
        ZQ_TRACE("the key \"" + name + "\" cannot be bound to " + keyText[selected] + "; it keeps its key");
        keys[selected] = tempKey;
        return;
    }
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        if (lane != selected && keys[lane] == name) keys[lane] = swappedKey(static_cast<int>(lane));
    keys[selected] = name;
    playSound("scrollMenu");
}

void KeyBindMenu::save() {
    engine::Save& store = engine::G::save();
    // A lane without a key is stored as an empty Dynamic, which readKey() turns back into no key.
    for (std::size_t lane = 0; lane < keys.size(); ++lane)
        store.data.set(saveKeys[lane], keys[lane] ? engine::Dynamic(*keys[lane]) : engine::Dynamic());
    store.flush();
    // Comes after the names are stored, so that the controls are rebuilt from the new ones.
    if (PlayerSettings::player1) PlayerSettings::player1->controls->loadKeyBinds();
}

void KeyBindMenu::reset() {
    for (std::size_t lane = 0; lane < keys.size(); ++lane) keys[lane] = defaultKeys[lane];
    quit();
}

// Saves before the fade begins, so the bindings do not depend on the animation finishing.
void KeyBindMenu::quit() {
    state = "exiting";
    save();
    setAcceptInput(true);
    engine::TweenOptions ease;
    ease.ease = engine::Ease::expoInOut;
    engine::Tween::tween(keyTextDisplay, {{"alpha", 0}}, 1, ease);
    engine::TweenOptions closing = ease;
    // The callback uses this overlay, which therefore has to live until the fade ends. It hangs on
    // the box's fade, the longest at 1.1 seconds, so the texts have finished theirs when the
    // overlay closes.
    closing.onComplete = [this](engine::Tween&) { close(); };
    engine::Tween::tween(blackBox, {{"alpha", 0}}, 1.1, closing);
    engine::Tween::tween(infoText, {{"alpha", 0}}, 1, ease);
}

void KeyBindMenu::playSound(const std::string& key) { engine::G::sound().play(Paths::sound(key)); }
