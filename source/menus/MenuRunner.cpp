/*
 * Runs the game one fixed frame at a time. step feeds the due inputs to the global devices,
 * advances the shared clock, steps the game, then records a changed screen and calls the hooks.
 * Time is not stored but derived from the game's frame count, and both input timing and runUntil
 * are measured against it. The root, input devices and current renderer are process-wide, so the
 * destructor has to undo what a run leaves in them.
 */
#include "menus/MenuRunner.h"

#include "frame/Main.h"
#include "frame/ManifestResources.h"

#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Renderer.h"
#include "engine/core/State.h"
#include "engine/core/SubState.h"
#include "engine/core/Trace.h"
#include "engine/media/Gamepad.h"
#include "engine/media/GamepadButton.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Mouse.h"
#include "engine/render/GameWindow.h"
#include "engine/render/WindowRecord.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

MenuRunner::MenuRunner(double frameRate)
    : frameSeconds_(1.0 / frameRate), clock_(std::make_shared<engine::ManualClock>()) {
    ManifestResources::init();
    ManifestResources::preload();
    Main& root = Main::main(1280, 720);
    root_ = &root;
    root.game->setUpdateFramerate(static_cast<int>(frameRate));
    root.game->setDrawFramerate(static_cast<int>(frameRate));
    // The runner keeps a share of this clock, and step is where it moves it on, by one frame
    // length.
    root.game->setClock(clock_);
    engine::MediaServices::install(*root.game, {true});
}

MenuRunner::~MenuRunner() {
    // Keys still held at the end of a run would otherwise be down at the start of the next one in
    // the same process.
    engine::Keyboard::global().releaseAll();
    engine::Gamepads::global().reset();
    // A root that has since replaced this runner's own is left in place.
    if (Main::root() == root_) Main::clearRoot();
    // Must come before the window is released, or the current renderer could point into a
    // destroyed window.
    if (window_ && engine::Renderer::current() == &window_->renderer()) engine::Renderer::setCurrent(nullptr);
    window_.reset();
}

// Needs a live root, whereas frames and screen also cope with none.
engine::Game& MenuRunner::game() { return *Main::root()->game; }

std::optional<MenuRunner::InputEvent> MenuRunner::eventFor(const std::string& name, double time, bool down) {
    InputEvent event;
    event.time = time;
    event.down = down;
    if (name == "mouse") {
        event.mouse = true;
        return event;
    }
    // rfind from position 0 matches just at the start of the name, so this is a prefix test;
    // substr(4) then drops "pad:".
    if (name.rfind("pad:", 0) == 0) {
        event.button = engine::GamepadButton::fromString(name.substr(4));
        if (event.button < 0) return std::nullopt;
        return event;
    }
    event.key = engine::Key::fromString(name);
    // Neither value names a single key that could be pressed.
    if (event.key == engine::Key::NONE || event.key == engine::Key::ANY) return std::nullopt;
    return event;
}

MenuRunner::InputEvent MenuRunner::pointerMove(double time, double x, double y) {
    InputEvent event;
    event.time = time;
    event.mouse = true;
    // mouse has to be set as well, since inject looks at move only inside its mouse branch.
    event.move = true;
    event.x = x;
    event.y = y;
    return event;
}

MenuRunner::InputEvent MenuRunner::typing(double time, std::string text) {
    InputEvent event;
    event.time = time;
    event.text = std::move(text);
    return event;
}

bool MenuRunner::openWindow() {
    engine::WindowRecord record;
    record.hidden = true;
    record.title = "menus";
    record.width = game().width();
    record.height = game().height();
    window_ = engine::GameWindow::open(record, game().width(), game().height(), 1);
    if (!window_) ZQ_TRACE("no window could be opened; no screenshots are taken");
    return window_ != nullptr;
}

void MenuRunner::screenshotNextFrame(const std::string& path) {
    // Without a window the request is dropped, so openWindow has to succeed first.
    if (!window_) return;
    shotPath_ = path;
}

void MenuRunner::inject() {
    if (!sorted_) {
        sorted_ = true;
        // Sorting happens once, so events added after the first step are taken in the order they
        // were appended. The stable sort keeps events of equal time in their given order, such as
        // a press followed by its release.
        std::stable_sort(inputs.begin(), inputs.end(),
                         [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
        const bool pad = std::any_of(inputs.begin(), inputs.end(), [](const InputEvent& e) { return e.button >= 0; });
        if (pad && !engine::Gamepads::global().getByID(0)) engine::Gamepads::global().connect();
    }
    // An event belongs to the first frame whose end reaches its time.
    const double frameEnd = time() + frameSeconds_ * 1000;
    // At 120 frames per second the first frame ends at 8.33 ms: an event at 5 ms goes into it,
    // while one at 10 ms waits for the second, which ends at 16.67 ms.
    while (nextInput_ < inputs.size() && inputs[nextInput_].time <= frameEnd) {
        const InputEvent& event = inputs[nextInput_++];
        if (!event.text.empty()) {
            engine::Keyboard::global().typeText(event.text);
        } else if (event.mouse) {
            engine::Mouse& mouse = engine::Mouse::global();
            if (event.move)
                mouse.moveTo(event.x, event.y);
            else if (event.down)
                mouse.pressButton();
            else
                mouse.releaseButton();
        } else if (event.key >= 0) {
            if (event.down)
                engine::Keyboard::global().press(event.key);
            else
                engine::Keyboard::global().release(event.key);
        } else if (engine::Gamepad* pad = engine::Gamepads::global().getByID(0)) {
            if (event.down)
                pad->press(event.button);
            else
                pad->release(event.button);
        }
    }
}

void MenuRunner::step() {
    // Input goes in before the game steps, so that this very frame can react to it.
    inject();
    const bool draw = window_ && !shotPath_.empty();
    if (draw) {
        // The shot shows the frame-rate counter as the game has set it (shown or not, its colour).
        if (const Main* root = Main::root(); root && root->fpsCounter) {
            window_->fpsCounter().visible = root->fpsCounter->visible;
            window_->fpsCounter().textColor = root->fpsCounter->textColor;
        }
        // The window is a service of the game just for this frame, so frames without a screenshot
        // are not drawn into it.
        game().addService(window_);
        engine::Renderer::setCurrent(&window_->renderer());
        window_->requestScreenshot(shotPath_);
        // Cleared at once, so that one request gives one picture.
        shotPath_.clear();
    }
    clock_->advance(frameSeconds_);
    game().step();
    if (draw) {
        game().removeService(window_.get());
        engine::Renderer::setCurrent(nullptr);
    }
    // Every stepped frame is a shown frame for the counter, though the window draws only shots.
    if (window_) window_->fpsCounter().steppedTo(game().frameCount(), clock_->now());
    // On the first frame onStartUp runs ahead of onFrame, so the frame hook already sees the
    // options set there.
    if (!started_) {
        started_ = true;
        if (onStartUp) onStartUp();
    }
    const engine::State* current = screen();
    if (current && current != lastScreen_) {
        lastScreen_ = current;
        screens_.push_back(nameOf(current));
    }
    if (onFrame) onFrame();
}

void MenuRunner::runUntil(double ms, long long frameLimit) {
    // The small tolerance absorbs floating-point error: at 120 frames per second, runUntil(1000)
    // from the start stops after 120 frames even if the computed time falls a hair short of 1000.
    // frameLimit counts the frames of this call, not those since the start.
    for (long long i = 0; i < frameLimit && time() < ms - 1e-6; ++i) step();
}

double MenuRunner::time() const { return static_cast<double>(frames()) * frameSeconds_ * 1000; }

long long MenuRunner::frames() const {
    const Main* root = Main::root();
    return root && root->game ? root->game->frameCount() : 0;
}

engine::State* MenuRunner::screen() const {
    const Main* root = Main::root();
    return root && root->game ? root->game->state().get() : nullptr;
}

std::string MenuRunner::screenName() const { return nameOf(screen()); }

std::string MenuRunner::subStateName() const {
    const engine::State* current = screen();
    return nameOf(current ? current->subState().get() : nullptr);
}

std::string MenuRunner::nameOf(const engine::Basic* object) {
    // Checked first because typeid on a dereferenced null pointer throws.
    if (!object) return "none";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    // typeid gives the object's actual class, not Basic. If demangling fails, the raw type name is
    // used.
    std::string result = status == 0 && name ? name : typeid(*object).name();
    // The demangled text was allocated with malloc and has been copied into result by now; freeing
    // null after a failure does nothing.
    std::free(name);
    return result;
}
