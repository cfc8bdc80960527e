#pragma once
// One player's input set: seventeen digital actions bound to keyboard keys and gamepad buttons,
// read through properties such as UP_P() (up went down this frame) or ACCEPT(). A direction
// control binds each key to three actions (held, just pressed, just released); every other
// control to one action in the just-pressed state. The lane and reset keys come from the key
// names in the save object; the other keys are fixed.
#include "frame/Control.h"
#include "frame/Device.h"
#include "frame/KeyboardScheme.h"

#include "engine/media/ActionSet.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Controls : public engine::ActionSet {
public:
    using Action = std::shared_ptr<engine::ActionDigital>;
    using State = engine::InputState;

    // The scheme is accepted and not used; the keyboard is bound from the save at once.
    Controls(const std::string& name, const KeyboardScheme& scheme);

    bool UP() const { return _up->check(); }
    bool LEFT() const { return _left->check(); }
    bool RIGHT() const { return _right->check(); }
    bool DOWN() const { return _down->check(); }
    bool UP_P() const { return _upP->check(); }
    bool LEFT_P() const { return _leftP->check(); }
    bool RIGHT_P() const { return _rightP->check(); }
    bool DOWN_P() const { return _downP->check(); }
    bool UP_R() const { return _upR->check(); }
    bool LEFT_R() const { return _leftR->check(); }
    bool RIGHT_R() const { return _rightR->check(); }
    bool DOWN_R() const { return _downR->check(); }
    bool ACCEPT() const { return _accept->check(); }
    bool BACK() const { return _back->check(); }
    bool PAUSE() const { return _pause->check(); }
    bool RESET() const { return _reset->check(); }
    bool CHEAT() const { return _cheat->check(); }

    // Actions by name ("up", "left-press", "accept", ...).
    std::map<std::string, Action> byName;
    // Gamepad ids whose buttons were bound, in binding order (repeats included).
    std::vector<int> gamepadsAdded;
    KeyboardScheme keyboardScheme = KeyboardScheme::None;

    // Rebinds the whole keyboard from the saved key names (filling missing names first).
    void loadKeyBinds();
    // Ignores both arguments and reloads the keyboard bindings.
    void setKeyboardScheme(const KeyboardScheme& scheme, bool reset = true);
    // Records the id and binds the default buttons of that gamepad.
    void addDefaultGamepad(int id);

    void bindKeys(Control control, const std::vector<int>& keys);
    void bindButtons(Control control, int id, const std::vector<int>& buttons);
    void addGamepad(int id, const std::map<Control, std::vector<int>>& buttonMap);
    void addGamepadLiteral(int id, const std::map<Control, std::vector<int>>& buttonMap);
    void unbindKeys(Control control, const std::vector<int>& keys);
    // Removes those buttons of gamepad id (of any gamepad for -1) from the control.
    void unbindButtons(Control control, int id, const std::vector<int>& buttons);
    // Swaps one key or button of a control for another; nothing when the two are equal.
    void replaceBinding(Control control, const Device& device, std::optional<int> added, std::optional<int> removed);
    void removeKeyboard();
    // Removes the inputs of gamepad id (every gamepad for -1) and the first matching id record.
    void removeGamepad(int id = -1);
    void removeDevice(const Device& device);
    // Adds the other set's inputs of the device (all for none) to the actions of the same name.
    void copyFrom(const Controls& controls, const std::optional<Device>& device = std::nullopt);
    void copyTo(Controls& controls, const std::optional<Device>& device = std::nullopt) const;
    void mergeKeyboardScheme(const KeyboardScheme& scheme);
    // Calls func with each action the control binds to and the state it binds in.
    void forEachBound(Control control, const std::function<void(engine::ActionDigital&, State)>& func) const;
    // The held action of a direction, else the control's one action.
    Action getActionFromControl(Control control) const;
    // Appends the key codes (Keys) or the buttons of that gamepad bound to the control.
    std::vector<int> getInputsFor(Control control, const Device& device, std::vector<int> list = {}) const;
    // "[KEY]" or "(BUTTON)" for the action's first input; empty for an action without inputs.
    static std::string getDialogueName(const engine::ActionDigital& action);
    // getDialogueName of the control named by the token in any case; empty for an unknown token.
    std::string getDialogueNameFromToken(const std::string& token) const;
    // The check of the named action; false for an unknown name.
    bool checkByName(const std::string& name) const;

    static void addKeys(engine::ActionDigital& action, const std::vector<int>& keys, State state);
    static void addButtons(engine::ActionDigital& action, const std::vector<int>& buttons, State state, int id);
    static void removeKeys(engine::ActionDigital& action, const std::vector<int>& keys);
    static void removeButtons(engine::ActionDigital& action, int id, const std::vector<int>& buttons);
    static bool isDevice(const engine::ActionInput& input, const Device& device);
    static bool isGamepad(const engine::ActionInput& input, int id);

private:
    Action _up, _left, _right, _down;
    Action _upP, _leftP, _rightP, _downP;
    Action _upR, _leftR, _rightR, _downR;
    Action _accept, _back, _pause, _reset, _cheat;

    // The actions a control binds to, with their states: three for a direction, else one.
    struct Binding {
        const Action* action;
        State state;
    };
    struct Bindings {
        std::array<Binding, 3> items;
        size_t count;
    };
    Bindings bindingsOf(Control control) const;
    // Removes from every action the inputs the test accepts.
    void removeInputsWhere(const std::function<bool(const engine::ActionInput&)>& test);
};
