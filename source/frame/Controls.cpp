/*
 * Creates the actions of one player's input set and edits the lists of keys and buttons attached
 * to them. Binding goes through bindingsOf, which maps a control to its actions and states;
 * forEachBound walks that result for both the bind and the unbind methods. The bindings live in
 * the actions' own input lists, so the removal methods filter those lists in place. The actions
 * must exist before the first binding, and loadKeyBinds can run again to take up changed key names
 * without touching gamepad inputs.
 */
#include "frame/Controls.h"

#include "frame/KeyBinds.h"

#include "engine/core/G.h"
#include "engine/media/GamepadButton.h"
#include "engine/media/Key.h"
#include "engine/media/Save.h"

#include <algorithm>
#include <cctype>

namespace {

using engine::ActionDigital;
using engine::ActionInput;
using engine::GamepadButton;
using engine::InputState;
using engine::Key;

bool contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The key code of a saved key name (any case); the no-key code for an unknown name.
int savedKey(const char* saveKey) { return Key::fromString(engine::G::save().data.get(saveKey).asString()); }

// CHEAT has no entry, so addDefaultGamepad leaves it without a button.
const std::vector<std::pair<Control, std::vector<int>>> gamepadDefaults = {
    {Control::ACCEPT, {GamepadButton::A}},
    {Control::BACK, {GamepadButton::B}},
    {Control::UP, {GamepadButton::DPAD_UP, GamepadButton::LEFT_STICK_DIGITAL_UP}},
    {Control::DOWN, {GamepadButton::DPAD_DOWN, GamepadButton::LEFT_STICK_DIGITAL_DOWN}},
    {Control::LEFT, {GamepadButton::DPAD_LEFT, GamepadButton::LEFT_STICK_DIGITAL_LEFT}},
    {Control::RIGHT, {GamepadButton::DPAD_RIGHT, GamepadButton::LEFT_STICK_DIGITAL_RIGHT}},
    {Control::PAUSE, {GamepadButton::START}},
    {Control::RESET, {GamepadButton::Y}},
};

// The names are upper case because getDialogueNameFromToken raises its token to upper case before
// comparing.
const std::pair<const char*, Control> controlNames[] = {
    {"UP", Control::UP},     {"LEFT", Control::LEFT},   {"RIGHT", Control::RIGHT},
    {"DOWN", Control::DOWN}, {"RESET", Control::RESET}, {"ACCEPT", Control::ACCEPT},
    {"BACK", Control::BACK}, {"PAUSE", Control::PAUSE}, {"CHEAT", Control::CHEAT},
};

} // namespace

Controls::Controls(const std::string& name, const KeyboardScheme&) : engine::ActionSet(name) {
    auto make = [this](const char* actionName) {
        Action action = add(std::make_shared<ActionDigital>(actionName));
        // The same action object is held by the set, by this map and by the member it is assigned
        // to, so a binding made through one is seen through the others.
        byName[action->name] = action;
        return action;
    };
    _up = make("up");
    _left = make("left");
    _right = make("right");
    _down = make("down");
    _upP = make("up-press");
    _leftP = make("left-press");
    _rightP = make("right-press");
    _downP = make("down-press");
    _upR = make("up-release");
    _leftR = make("left-release");
    _rightR = make("right-release");
    _downR = make("down-release");
    _accept = make("accept");
    _back = make("back");
    _pause = make("pause");
    _reset = make("reset");
    _cheat = make("cheat");
    // Runs last because binding dereferences the action members assigned above.
    loadKeyBinds();
}

void Controls::loadKeyBinds() {
    // Clearing first keeps repeated calls from piling up duplicate keys; gamepad inputs stay in
    // place.
    removeKeyboard();
    // Must come before the savedKey calls, which read the names this fills in.
    KeyBinds::keyCheck();
    // The arrow key is bound beside the saved key, so the direction still responds when the saved
    // name is unknown.
    bindKeys(Control::UP, {savedKey("upBind"), Key::UP});
    bindKeys(Control::DOWN, {savedKey("downBind"), Key::DOWN});
    bindKeys(Control::LEFT, {savedKey("leftBind"), Key::LEFT});
    bindKeys(Control::RIGHT, {savedKey("rightBind"), Key::RIGHT});
    bindKeys(Control::ACCEPT, {Key::Z, Key::SPACE, Key::ENTER});
    bindKeys(Control::BACK, {Key::BACKSPACE, Key::ESCAPE});
    // ENTER is also bound to ACCEPT and ESCAPE to BACK, so one press triggers two controls; a
    // screen that reads both has to choose which comes first.
    bindKeys(Control::PAUSE, {Key::P, Key::ENTER, Key::ESCAPE});
    // Reset has no fixed key beside the saved one, so an unknown name leaves it without a working
    // key.
    bindKeys(Control::RESET, {savedKey("killBind")});
}

void Controls::setKeyboardScheme(const KeyboardScheme&, bool) { loadKeyBinds(); }

void Controls::addDefaultGamepad(int id) {
    // The id is recorded on each call, so adding the same gamepad twice leaves two records.
    gamepadsAdded.push_back(id);
    for (const auto& [control, buttons] : gamepadDefaults) bindButtons(control, id, buttons);
}

// The result points at this object's action members and must not outlive it. For a direction the
// held action stands first, which getActionFromControl relies on.
Controls::Bindings Controls::bindingsOf(Control control) const {
    // The parameters are references so that the stored addresses are those of the members;
    // by-value parameters would leave dangling pointers.
    auto direction = [](const Action& held, const Action& press, const Action& release) {
        return Bindings{
            {{{&held, InputState::Pressed}, {&press, InputState::JustPressed}, {&release, InputState::JustReleased}}},
            3};
    };
    // The other two array items hold null action pointers, so readers have to stop at count.
    auto single = [](const Action& action) { return Bindings{{{{&action, InputState::JustPressed}}}, 1}; };
    switch (control) {
    case Control::UP:
        return direction(_up, _upP, _upR);
    case Control::LEFT:
        return direction(_left, _leftP, _leftR);
    case Control::RIGHT:
        return direction(_right, _rightP, _rightR);
    case Control::DOWN:
        return direction(_down, _downP, _downR);
    case Control::RESET:
        return single(_reset);
    case Control::ACCEPT:
        return single(_accept);
    case Control::BACK:
        return single(_back);
    case Control::PAUSE:
        return single(_pause);
    case Control::CHEAT:
        // Leaves the switch for the return below, which also covers a value outside the enum.
        break;
    }
    return single(_cheat);
}

void Controls::forEachBound(Control control, const std::function<void(ActionDigital&, State)>& func) const {
    const Bindings bindings = bindingsOf(control);
    for (size_t i = 0; i < bindings.count; ++i) func(**bindings.items[i].action, bindings.items[i].state);
}

void Controls::bindKeys(Control control, const std::vector<int>& keys) {
    // Binding two keys to a direction adds six inputs, two for each of its held, press and release
    // actions; on another control it adds two.
    forEachBound(control, [&keys](ActionDigital& action, State state) { addKeys(action, keys, state); });
}

void Controls::bindButtons(Control control, int id, const std::vector<int>& buttons) {
    forEachBound(control, [&](ActionDigital& action, State state) { addButtons(action, buttons, state, id); });
}

void Controls::addGamepad(int id, const std::map<Control, std::vector<int>>& buttonMap) {
    gamepadsAdded.push_back(id);
    for (const auto& [control, buttons] : buttonMap) bindButtons(control, id, buttons);
}

void Controls::addGamepadLiteral(int id, const std::map<Control, std::vector<int>>& buttonMap) {
    addGamepad(id, buttonMap);
}

void Controls::unbindKeys(Control control, const std::vector<int>& keys) {
    // The state is ignored: a key leaves the held, press and release actions of a direction
    // together.
    forEachBound(control, [&keys](ActionDigital& action, State) { removeKeys(action, keys); });
}

void Controls::unbindButtons(Control control, int id, const std::vector<int>& buttons) {
    forEachBound(control, [&](ActionDigital& action, State) { removeButtons(action, id, buttons); });
}

void Controls::replaceBinding(Control control, const Device& device, std::optional<int> added,
                              std::optional<int> removed) {
    // Two empty optionals are equal too, so a call with nothing to add or remove ends here.
    if (added == removed) return;
    if (device.isGamepad()) {
        // Either side may be empty, which makes this a plain removal or a plain addition.
        if (removed) unbindButtons(control, device.id(), {*removed});
        if (added) bindButtons(control, device.id(), {*added});
    } else {
        if (removed) unbindKeys(control, {*removed});
        if (added) bindKeys(control, {*added});
    }
}

void Controls::removeInputsWhere(const std::function<bool(const ActionInput&)>& test) {
    // Goes through the set's whole action list rather than through controls, so one call covers
    // held, press and release actions alike.
    for (const Action& action : digitalActions)
        std::erase_if(action->inputs, [&test](const std::shared_ptr<ActionInput>& input) { return test(*input); });
}

void Controls::removeKeyboard() {
    removeInputsWhere([](const ActionInput& input) { return input.device() == engine::InputDevice::Keyboard; });
}

void Controls::removeGamepad(int id) {
    removeInputsWhere([id](const ActionInput& input) { return isGamepad(input, id); });
    const auto entry = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), id);
    // One record is erased per call, so an id that was added twice is still listed once
    // afterwards.
    if (entry != gamepadsAdded.end()) gamepadsAdded.erase(entry);
}

void Controls::removeDevice(const Device& device) {
    if (device.isGamepad()) {
        removeGamepad(device.id());
    } else {
        // Removing the keyboard resets it: its inputs are cleared and bound again from the save,
        // so keys added by hand are lost.
        loadKeyBinds();
    }
}

void Controls::copyFrom(const Controls& controls, const std::optional<Device>& device) {
    for (const Action& other : controls.digitalActions) {
        const Action mine = getByName(other->name);
        // An action name that this set lacks is skipped.
        if (!mine) continue;
        for (const auto& input : other->inputs)
            if (!device || isDevice(*input, *device)) mine->addShared(input);
    }
    if (!device) {
        for (int id : controls.gamepadsAdded)
            if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
        mergeKeyboardScheme(controls.keyboardScheme);
    } else if (device->isGamepad()) {
        gamepadsAdded.push_back(device->id());
    } else {
        mergeKeyboardScheme(controls.keyboardScheme);
    }
}

void Controls::copyTo(Controls& controls, const std::optional<Device>& device) const {
    controls.copyFrom(*this, device);
}

void Controls::mergeKeyboardScheme(const KeyboardScheme& scheme) {
    // Merging None leaves the current scheme as it is.
    if (scheme == KeyboardScheme::None) return;
    // The first scheme merged into None is taken over as it stands; a further merge gives Custom,
    // even with the same scheme.
    keyboardScheme = keyboardScheme == KeyboardScheme::None ? scheme : KeyboardScheme::Custom;
}

Controls::Action Controls::getActionFromControl(Control control) const { return *bindingsOf(control).items[0].action; }

// The held action alone is read, so a direction key bound to three actions is listed once. Codes
// already in the list passed in stay in front.
std::vector<int> Controls::getInputsFor(Control control, const Device& device, std::vector<int> list) const {
    for (const auto& input : getActionFromControl(control)->inputs) {
        // The gamepad id has to match exactly; -1 does not stand for every gamepad as it does in
        // isGamepad.
        if (device.isGamepad() ? input->device() == engine::InputDevice::Gamepad && input->gamepadID() == device.id()
                               : input->device() == engine::InputDevice::Keyboard)
            list.push_back(input->inputID());
    }
    return list;
}

std::string Controls::getDialogueName(const ActionDigital& action) {
    if (action.inputs.empty()) return {};
    // The first input decides the text, so a control with both keys and buttons shows just one of
    // them.
    const ActionInput& input = *action.inputs.front();
    if (input.device() == engine::InputDevice::Keyboard) {
        const std::string name = Key::toString(input.inputID());
        // A code without a name is shown as "[null]" rather than as empty brackets.
        return "[" + (name.empty() ? std::string("null") : name) + "]";
    }
    const std::string name = GamepadButton::toString(input.inputID());
    return "(" + (name.empty() ? std::string("null") : name) + ")";
}

std::string Controls::getDialogueNameFromToken(const std::string& token) const {
    std::string upper = token;
    // The character is taken as unsigned because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& [name, control] : controlNames)
        if (upper == name) return getDialogueName(*getActionFromControl(control));
    return {};
}

bool Controls::checkByName(const std::string& name) const {
    const Action action = getByName(name);
    // The pointer is tested first, so an unknown name gives false without dereferencing null.
    return action && action->check();
}

void Controls::addKeys(ActionDigital& action, const std::vector<int>& keys, State state) {
    // Each key gets its own input object carrying the state, so the same key can be held in one
    // action and just pressed in another.
    for (int key : keys) action.add(ActionInput::keyboard(key, state));
}

void Controls::addButtons(ActionDigital& action, const std::vector<int>& buttons, State state, int id) {
    for (int button : buttons) action.add(ActionInput::gamepad(button, state, id));
}

void Controls::removeKeys(ActionDigital& action, const std::vector<int>& keys) {
    std::erase_if(action.inputs, [&keys](const std::shared_ptr<ActionInput>& input) {
        // The device is compared as well as the code, so a gamepad button whose number equals a
        // key code is kept.
        return input->device() == engine::InputDevice::Keyboard && contains(keys, input->inputID());
    });
}

void Controls::removeButtons(ActionDigital& action, int id, const std::vector<int>& buttons) {
    std::erase_if(action.inputs, [id, &buttons](const std::shared_ptr<ActionInput>& input) {
        return isGamepad(*input, id) && contains(buttons, input->inputID());
    });
}

bool Controls::isDevice(const ActionInput& input, const Device& device) {
    // For the keyboard no id is compared, since its inputs are told apart by device kind alone.
    if (device.isGamepad()) return isGamepad(input, device.id());
    return input.device() == engine::InputDevice::Keyboard;
}

bool Controls::isGamepad(const ActionInput& input, int id) {
    // An id of -1 matches every gamepad, which lets unbindButtons, removeGamepad and a copyFrom
    // limited to a device act on all of them at once.
    return input.device() == engine::InputDevice::Gamepad && (id == -1 || input.gamepadID() == id);
}
