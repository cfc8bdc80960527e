#pragma once
// What the screen fit tests share: every object a screen draws now, with the boxes its opaque
// pixels take on its cameras; the checks (each shown object whole inside its view, two objects
// placed apart not overlapping, the objects that must show); the list of the checks the screens'
// own layouts break, each with its reason; and a hidden window that takes the pictures.
//
// A check's key reads "screen/moment/object/check". A failed check whose key the list matches
// is reported as the layout's own on every run; any other fails the test; a listed check that
// passes is reported too, so the list can shrink.
#include "support/OpaqueBox.h"

#include "engine/core/Basic.h"
#include "engine/core/Camera.h"
#include "engine/core/Game.h"
#include "engine/core/State.h"
#include "engine/render/Text.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameWindow;
}

namespace screenfit {

using testgame::Bounds;
using testgame::Quad;

// One object as drawn on one camera.
struct Shown {
    std::string name; // "text \"...\"", "letters \"...\"", or the image's key ("gameSelect/vdz")
    const engine::Basic* object = nullptr;
    const engine::Camera* camera = nullptr;
    std::vector<Quad> boxes; // opaque boxes: glyph runs, letters, or the sprite's opaque texels
    Bounds bounds;           // around all of them
};

// Everything the state and its open overlays draw now, in drawing order. Texts give their
// glyph runs, letter texts their letters; sprite groups give their members.
std::vector<Shown> shownObjects(const engine::State& state);

// The shown entries of one object (one a camera); empty when it does not show.
std::vector<const Shown*> entriesOf(const std::vector<Shown>& shown, const engine::Basic* object);

// The shown entries whose name starts with `prefix`.
std::vector<const Shown*> named(const std::vector<Shown>& shown, const std::string& prefix);

struct KnownMisfit {
    const char* pattern; // a check key; '*' stands for any text
    const char* reason;
};
// The checks the screens' own layouts break.
const std::vector<KnownMisfit>& layoutsOwnMisfits();

class FitReport {
public:
    // screen: the first part of every key this report makes ("main-menu").
    explicit FitReport(std::string screen);

    // Every shown object whose boxes reach past its camera's view fails "cut" (objects wholly
    // outside are not shown, and backdrops as wide or as tall as the view are not checked).
    void insideViews(const std::vector<Shown>& shown, const std::string& moment);
    // The object shows, whole, on its camera ("hidden" or "cut" otherwise).
    void showsWhole(const std::vector<Shown>& shown, const engine::Basic* object, const std::string& name,
                    const std::string& moment);
    // No box of a overlaps a box of b on the same camera ("overlap").
    void apart(const std::vector<Shown>& shown, const engine::Basic* a, const engine::Basic* b,
               const std::string& moment);
    void apart(const Shown& a, const Shown& b, const std::string& moment);
    // A failed check.
    void misfit(const std::string& moment, const std::string& object, const std::string& check,
                const std::string& detail);

    // Fails the test for every misfit the list does not hold and prints the listed ones with
    // their reasons and the listed ones of this screen that fit now.
    void finish();

private:
    // The entry's boxes lie inside its camera's view ("cut" otherwise).
    void whole(const Shown& s, const std::string& moment);

    std::string screen_;
    std::vector<std::pair<std::string, std::string>> misfits_; // key, detail
    std::set<std::string> keys_;
};

// A hidden window of the game's size, opened at the first shot, whose shots draw the next frame
// into a PNG below the test temporary folder (TEST_TMPDIR chooses it):
// <folder>/screen-shots/<name>.png. Without an OpenGL 3.3 context it says so once and takes none.
class Pictures {
public:
    Pictures(int width, int height);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Draws the frame of `game` that `step` runs into <name>.png.
    void shoot(engine::Game& game, const std::string& name, const std::function<void()>& step);
    static std::string folder();

private:
    int width_, height_;
    bool tried_ = false;
    std::shared_ptr<engine::GameWindow> window_;
};

// "a/b c" -> "a-b-c": a picture's file name from a moment.
std::string fileName(std::string text);

} // namespace screenfit
