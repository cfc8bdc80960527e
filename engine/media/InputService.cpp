/*
 * Turns SDL events into presses, releases, motion and text on the shared keyboard, mouse and
 * gamepads. Each frame preUpdate drains the event queue, passing every event to the listeners and
 * then to handle, and only afterwards updates the devices, so that they see the whole frame's
 * input together. Keys and buttons go through lookup functions that answer NONE for whatever has
 * no counterpart. Stick and trigger positions become button presses in handleAxis. An open
 * controller is found by its SDL instance id, which leads to its handle and to the id of its pad.
 */
#include "engine/media/InputService.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/ZoomFit.h"

namespace engine {

namespace {

// The range tests rely on SDL numbering letters, digits and function keys consecutively and on Key
// doing the same: SDLK_c gives Key::A + 2. A key without a match gives Key::NONE, which handle
// still passes on to the keyboard.
int keyCode(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return Key::A + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return Key::ZERO + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::F1 + (sym - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and puts 0 after the 9, so this range starts at 1 and the
    // switch deals with 0. SDLK_KP_3 gives NUMPADZERO + 1 + 2.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return Key::NUMPADZERO + 1 + (sym - SDLK_KP_1);
    switch (sym) {
    case SDLK_BACKSPACE:
        return Key::BACKSPACE;
    case SDLK_TAB:
        return Key::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::ENTER;
    // Left and right modifiers share one code, so the keyboard can't tell the two sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::ALT;
    case SDLK_CAPSLOCK:
        return Key::CAPSLOCK;
    case SDLK_ESCAPE:
        return Key::ESCAPE;
    case SDLK_SPACE:
        return Key::SPACE;
    case SDLK_PAGEUP:
        return Key::PAGEUP;
    case SDLK_PAGEDOWN:
        return Key::PAGEDOWN;
    case SDLK_END:
        return Key::END;
    case SDLK_HOME:
        return Key::HOME;
    case SDLK_LEFT:
        return Key::LEFT;
    case SDLK_UP:
        return Key::UP;
    case SDLK_RIGHT:
        return Key::RIGHT;
    case SDLK_DOWN:
        return Key::DOWN;
    case SDLK_INSERT:
        return Key::INSERT;
    case SDLK_DELETE:
        return Key::DELETE;
    case SDLK_KP_0:
        return Key::NUMPADZERO;
    case SDLK_KP_MULTIPLY:
        return Key::NUMPADMULTIPLY;
    case SDLK_KP_PLUS:
        return Key::NUMPADPLUS;
    case SDLK_KP_MINUS:
        return Key::NUMPADMINUS;
    case SDLK_KP_PERIOD:
        return Key::NUMPADPERIOD;
    case SDLK_KP_DIVIDE:
        return Key::NUMPADSLASH;
    case SDLK_SEMICOLON:
        return Key::SEMICOLON;
    // Both symbols give one code, whichever of them the keyboard layout reports for the key.
    case SDLK_EQUALS:
    case SDLK_PLUS:
        return Key::PLUS;
    case SDLK_COMMA:
        return Key::COMMA;
    case SDLK_MINUS:
        return Key::MINUS;
    case SDLK_PERIOD:
        return Key::PERIOD;
    case SDLK_SLASH:
        return Key::SLASH;
    case SDLK_BACKQUOTE:
        return Key::GRAVEACCENT;
    case SDLK_LEFTBRACKET:
        return Key::LBRACKET;
    case SDLK_BACKSLASH:
        return Key::BACKSLASH;
    case SDLK_RIGHTBRACKET:
        return Key::RBRACKET;
    case SDLK_QUOTE:
        return Key::QUOTE;
    case SDLK_PRINTSCREEN:
        return Key::PRINTSCREEN;
    default:
        return Key::NONE;
    }
}

// Buttons with no case here give GamepadButton::NONE, and the pad still receives the call.
int buttonId(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::BACK;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return GamepadButton::GUIDE;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::START;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LEFT_STICK_CLICK;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RIGHT_STICK_CLICK;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RIGHT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DPAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DPAD_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DPAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DPAD_RIGHT;
    default:
        return GamepadButton::NONE;
    }
}

// SDL reports sticks from -32768 to 32767 and triggers from 0 to 32767. The comparisons are
// strict: 16384 still counts as released and 16385 as pressed.
constexpr int stickThreshold = 16384; // half way

// Keeps the mouse's window-to-game mapping in step with the window's letterboxed game area.
void fitMouseToWindow(Uint32 windowId) {
    // A motion event can outlive its window; the mapping then stays as it was.
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Computed afresh from the current window size, so a resize needs no handling of its own for
    // the pointer to land correctly.
    const Viewport view = Viewport::letterbox(width, height, G::width, G::height);
    Mouse::global().setViewport(view.x, view.y, view.scale);
}

// Whether an event waits for the next frame while the game is blocked: input that acts (a press,
// typing, the wheel) is dropped; releases and motion (where the pointer and the sticks are) stay,
// so that nothing is left down.
bool keptWhileBlocked(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
    case SDL_JOYBUTTONDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_MULTIGESTURE:
    case SDL_DOLLARGESTURE:
        // False takes the event out of the queue for good, so neither the listeners nor handle
        // ever see it.
        return false;
    default:
        return true;
    }
}

} // namespace

InputService::InputService(bool readPlatformEvents) : readEvents_(readPlatformEvents) {
    // If the gamepad part can't start, events alone are started, so keyboard and mouse keep
    // working. A service that reads no events starts nothing in SDL here.
    if (readEvents_ && SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        ZQ_TRACE(std::string("no gamepad support: ") + SDL_GetError());
        SDL_InitSubSystem(SDL_INIT_EVENTS);
    }
}

InputService::~InputService() {
    // Closes only what is still connected; handle has already closed and erased the controllers
    // that were unplugged.
    for (auto& entry : controllers_) SDL_GameControllerClose(entry.second.first);
}

void InputService::addEventListener(std::function<void(const SDL_Event&)> listener) {
    // Listeners run in the order they were added. One must not add another while it runs, because
    // push_back may move the vector that preUpdate is walking through.
    listeners_.push_back(std::move(listener));
}

void InputService::preUpdate(double) {
    if (readEvents_) {
        SDL_Event event;
        // Empties the queue instead of taking one event per frame, so input doesn't lag behind
        // when many events arrive at once.
        while (SDL_PollEvent(&event)) {
            for (const auto& listener : listeners_) listener(event);
            handle(event);
        }
    }
    // The devices update without platform events too; this is how presses made directly on them
    // take effect.
    Keyboard::global().update();
    Mouse& mouse = Mouse::global();
    mouse.update();
    // SDL is called only when the wish changes. cursorShown_ starts as true, matching SDL's
    // pointer, which is visible at first.
    if (readEvents_ && mouse.visible != cursorShown_) {
        cursorShown_ = mouse.visible;
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    Gamepads::global().update();
}

void InputService::whileBlocked() {
    if (!readEvents_) return;
    // Pumping only gathers events into SDL's queue. The filter then goes through that queue and
    // removes those it answers with 0; what is left is handled by the next preUpdate.
    SDL_PumpEvents();
    SDL_FilterEvents([](void*, SDL_Event* event) { return keptWhileBlocked(*event) ? 1 : 0; }, nullptr);
}

void InputService::handle(const SDL_Event& event) {
    Keyboard& keys = Keyboard::global();
    Mouse& mouse = Mouse::global();
    Gamepads& pads = Gamepads::global();
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is skipped so that a held key counts as one press. Repeated characters still
        // arrive as SDL_TEXTINPUT.
        if (!event.key.repeat) keys.press(keyCode(event.key.keysym.sym));
        break;
    case SDL_KEYUP:
        keys.release(keyCode(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        keys.typeText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        // The mapping must be set before the move, which is given in window pixels.
        fitMouseToWindow(event.motion.windowID);
        mouse.moveToWindowPixel(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons, such as the middle one, are ignored on press and release alike.
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            const bool right = event.button.button == SDL_BUTTON_RIGHT;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                mouse.pressButton(right);
            else
                mouse.releaseButton(right);
        }
        break;
    case SDL_MOUSEWHEEL:
        // With a flipped ("natural") wheel SDL reports the opposite sign; negating it gives the
        // same direction for both settings, so a flipped -1 becomes 1.
        mouse.turnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Key releases that happen while another window has the focus never arrive here, so
            // held keys would otherwise stay down.
            keys.releaseAll();
            SoundFrontEnd::global().pause();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SoundFrontEnd::global().resume();
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, while later events carry the instance id.
        // The id is therefore fetched from the opened controller and used as the map's key.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (controllers_.count(instance)) {
                // SDL counts how often a controller is opened, so closing here only takes back
                // this second opening; the first handle stays valid and no second pad is
                // connected.
                SDL_GameControllerClose(controller);
            } else {
                controllers_[instance] = {controller, pads.connect().id()};
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Here `which` is the instance id. The entry is erased last because the pad id and the
        // handle are read from it.
        if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
            pads.disconnect(it->second.second);
            SDL_GameControllerClose(it->second.first);
            controllers_.erase(it);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events from a controller that isn't in the map, or whose pad is gone, are dropped.
        if (auto it = controllers_.find(event.cbutton.which); it != controllers_.end())
            if (Gamepad* pad = pads.getByID(it->second.second)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    pad->press(buttonId(event.cbutton.button));
                else
                    pad->release(buttonId(event.cbutton.button));
            }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (auto it = controllers_.find(event.caxis.which); it != controllers_.end())
            handleAxis(it->second.second, event.caxis.axis, event.caxis.value);
        break;
    default:
        break;
    }
}

// Both directions of a stick axis are set on every motion, so crossing the middle releases one
// side and presses the other. LEFTX at -20000 presses left and releases right; a following 5000
// releases both.
void InputService::handleAxis(int padId, int axis, int value) {
    Gamepad* pad = Gamepads::global().getByID(padId);
    if (!pad) return;
    // Queued in order; a press of a held button or a release of a free one changes nothing.
    const auto set = [pad](int button, bool down) {
        if (down)
            pad->press(button);
        else
            pad->release(button);
    };
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        set(GamepadButton::LEFT_STICK_DIGITAL_LEFT, value < -stickThreshold);
        set(GamepadButton::LEFT_STICK_DIGITAL_RIGHT, value > stickThreshold);
        break;
    // SDL's vertical axes grow downwards, so negative values mean up.
    case SDL_CONTROLLER_AXIS_LEFTY:
        set(GamepadButton::LEFT_STICK_DIGITAL_UP, value < -stickThreshold);
        set(GamepadButton::LEFT_STICK_DIGITAL_DOWN, value > stickThreshold);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        set(GamepadButton::RIGHT_STICK_DIGITAL_LEFT, value < -stickThreshold);
        set(GamepadButton::RIGHT_STICK_DIGITAL_RIGHT, value > stickThreshold);
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        set(GamepadButton::RIGHT_STICK_DIGITAL_UP, value < -stickThreshold);
        set(GamepadButton::RIGHT_STICK_DIGITAL_DOWN, value > stickThreshold);
        break;
    // A trigger moves one way from 0, so a single comparison is enough.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        set(GamepadButton::LEFT_TRIGGER, value > stickThreshold);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        set(GamepadButton::RIGHT_TRIGGER, value > stickThreshold);
        break;
    default:
        break;
    }
}

} // namespace engine
