/*
 * Turns what a state draws into a flat list of boxes for each camera and judges the layout by
 * those boxes. shownObjects walks the state and its overlays in drawing order, and once the walk
 * is done it drops the entries that a later full-view picture hides. FitReport runs its checks on
 * such a list and stores failures under text keys; finish then sorts them into listed and
 * unexpected ones. The entries hold plain pointers to objects and cameras, so a list must not be
 * used after the state it came from is gone. Pictures shares nothing with the checks and only
 * needs a step to draw.
 */
#include "ScreenFit.h"

#include "characters/BackgroundDancer.h"
#include "menus/Alphabet.h"
#include "menus/MenuCharacter.h"
#include "menus/MenuItem.h"
#include "menus/MenuList.h"
#include "menus/SelectSprite.h"
#include "play/Note.h"

#include "engine/core/Graphic.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteGroup.h"
#include "engine/core/SubState.h"
#include "engine/core/TypedGroup.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Text.h"
#include "engine/render/WindowRecord.h"
#include "engine/ui/GridOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>

namespace screenfit {

namespace {

// A sprite's image key below "images/", without ".png"; "plain WxH" for a made rectangle.
std::string imageName(const engine::Sprite& sprite) {
    const auto graphic = sprite.graphic();
    if (!graphic) return "sprite";
    std::string key = graphic->key();
    const std::size_t images = key.find("images/");
    // "assets/images/gameSelect/vdz.png" has 32 characters with "images/" at 7, so the return
    // below takes 32 - 7 - 7 - 4 = 14 characters from 14 on: "gameSelect/vdz".
    if (images == std::string::npos || !key.ends_with(".png"))
        return "plain " + std::to_string(graphic->width()) + "x" + std::to_string(graphic->height());
    return key.substr(images + 7, key.size() - images - 7 - 4);
}

// Keeps the first line, cut to 32 characters, so that a name fits in a one-line key. Longer texts
// that begin alike get the same name here, and add tells them apart by number.
std::string quoted(const std::string& kind, const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (line.size() > 32) line = line.substr(0, 32) + "...";
    return kind + " \"" + line + "\"";
}

bool shownOn(const engine::Camera& camera) { return camera.visible && camera.exists && camera.alpha > 0; }

// Used once: state fills out, uncover thins it, then the caller takes it. Positions in out stand
// for drawing order and covered_ stores them, so until uncover runs entries may only be appended.
class Walk {
public:
    std::vector<Shown> out;

    void state(const engine::State& s) {
        // With persistentDraw off, a state under an open overlay adds nothing, but the overlay
        // itself is still walked, and so on down the chain.
        if (s.persistentDraw || !s.subState()) members(s.members);
        if (const auto& sub = s.subState()) state(*sub);
    }
    // Drops what the covers hide.
    void uncover() {
        // If the last cover on a camera is entry 5, that camera's entries 0 to 4 go, while 5 and
        // later ones stay. Entries on other cameras are untouched.
        std::vector<Shown> seen;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto cover = covered_.find(out[i].camera);
            if (cover == covered_.end() || i >= cover->second) seen.push_back(std::move(out[i]));
        }
        out = std::move(seen);
    }

private:
    // Since out only grows during the walk, a later cover overwrites the position with a higher
    // one.
    std::map<const engine::Camera*, std::size_t> covered_; // the last cover on each camera

    template <class T>
    void members(const std::vector<std::shared_ptr<T>>& list) {
        for (const auto& member : list)
            if (member) object(*member);
    }

    // A TypedGroup of one element type is not a TypedGroup of another, even if the elements are
    // related, so object has to try each type by name. A new kind of group needs its own call
    // there, or its members are not walked. An empty group still counts as handled.
    template <class T>
    bool group(const engine::Basic& b) {
        if (const auto* g = dynamic_cast<const engine::TypedGroup<T>*>(&b)) {
            members(g->members);
            return true;
        }
        return false;
    }

    void object(const engine::Basic& b) {
        // Leaving here also skips everything inside a hidden group, whatever the flags of its
        // members say.
        if (!b.exists || !b.visible) return;
        if (group<engine::Basic>(b) || group<engine::Sprite>(b) || group<Alphabet>(b) || group<MenuItem>(b) ||
            group<MenuCharacter>(b) || group<SelectSprite>(b) || group<Note>(b) || group<BackgroundDancer>(b))
            return;
        if (const auto* list = dynamic_cast<const MenuList*>(&b)) {
            // Its built rows, then their companions.
            for (std::size_t i = 0; i < list->length(); ++i)
                if (const auto row = list->row(i)) object(*row);
            // A second loop rather than one shared with the rows, because the order of entries
            // decides what a cover hides.
            for (std::size_t i = 0; i < list->length(); ++i)
                if (const auto companion = list->companion(i)) object(*companion);
            return;
        }
        // An Alphabet is also a Sprite, so this test must stay above the Sprite one, which would
        // measure it as a single picture instead of by its letters.
        if (const auto* letters = dynamic_cast<const Alphabet*>(&b)) {
            letterSet(*letters, quoted("letters", letters->text), letters->group.members);
            return;
        }
        if (const auto* g = dynamic_cast<const engine::SpriteGroup*>(&b)) {
            members(g->group.members);
            return;
        }
        if (const auto* grid = dynamic_cast<const engine::GridOverlay*>(&b)) {
            if (grid->alpha > 0) board(*grid);
            return;
        }
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&b)) {
            if (sprite->alpha <= 0) return;
            const auto* text = dynamic_cast<const engine::Text*>(sprite);
            const std::string name = text ? quoted("text", text->text()) : imageName(*sprite);
            for (const auto& camera : sprite->getCameras())
                if (camera && shownOn(*camera))
                    if (auto runs = testgame::opaqueRuns(*sprite, *camera); !runs.empty()) {
                        // runs is not empty here, so add surely appends an entry; that is why the
                        // next line may take out.back() and the last position as this sprite's.
                        add(*sprite, name, *camera, std::move(runs));
                        if (covers(*sprite, *camera, out.back().bounds)) covered_[camera.get()] = out.size() - 1;
                    }
        }
    }

    // A grid board repeats one opaque tile over its whole area: its box is the first tile's quad
    // stretched to the area.
    void board(const engine::GridOverlay& grid) {
        const std::string name = "grid " + std::to_string(int(grid.width)) + "x" + std::to_string(int(grid.height));
        for (const auto& camera : grid.getCameras()) {
            engine::DrawQuad tile;
            // The frame size is tested before the divisions below, and buildQuad fills the tile
            // that they rely on.
            if (!camera || !shownOn(*camera) || grid.frameWidth <= 0 || grid.frameHeight <= 0 ||
                !grid.buildQuad(*camera, tile))
                continue;
            const auto& v = tile.vertices;
            // The number of tiles along each side, fractions included. A grid 400 wide with frames
            // of 40 gives across = 10; if the first tile's top edge runs from x = 10 to x = 50,
            // the area's runs from 10 to 10 + 10 * 40 = 410. Working from the tile's edges keeps
            // its scale and slant.
            const double across = grid.width / grid.frameWidth, down = grid.height / grid.frameHeight;
            Quad area;
            const double a[4] = {0, across, across, 0}, d[4] = {0, 0, down, down};
            for (int i = 0; i < 4; ++i) {
                area.x[i] = v[0].x + a[i] * (v[1].x - v[0].x) + d[i] * (v[3].x - v[0].x);
                area.y[i] = v[0].y + a[i] * (v[1].y - v[0].y) + d[i] * (v[3].y - v[0].y);
            }
            add(grid, name, *camera, {area});
        }
    }

    // An opaque picture over the whole view hides everything drawn before it there.
    static bool covers(const engine::Sprite& sprite, const engine::Camera& camera, const Bounds& b) {
        // The cheap tests come first, so that pixels are read only for a sprite that reaches all
        // four edges, give or take half a pixel.
        if (sprite.alpha < 1 || b.left > 0.5 || b.top > 0.5 || b.right < camera.width - 0.5 ||
            b.bottom < camera.height - 0.5)
            return false;
        const auto drawn = testgame::drawnFrame(sprite, camera);
        if (!drawn) return false;
        // Reads every fourth texel of every fourth row, where byte 3 of a texel is its alpha. A
        // 64x64 frame takes 16 * 16 = 256 reads, and the first texel below 255 ends the search.
        for (int y = drawn->frame.y0; y < drawn->frame.y1; y += 4)
            for (int x = drawn->frame.x0; x < drawn->frame.x1; x += 4)
                if ((*drawn->pixels)[(std::size_t(y) * drawn->width + x) * 4 + 3] < 255) return false;
        return true;
    }

    // Letters: one object whose boxes are the letters' opaque boxes.
    void letterSet(const engine::Sprite& owner, const std::string& name,
                   const std::vector<std::shared_ptr<engine::Sprite>>& letters) {
        // The entries are filed under the owner, not the letters, so entriesOf finds a text by its
        // Alphabet. When no letter shows, nothing is added and showsWhole reports the text as
        // hidden.
        std::map<const engine::Camera*, std::vector<Quad>> boxes;
        for (const auto& letter : letters) {
            if (!letter || !letter->exists || !letter->visible || letter->alpha <= 0) continue;
            for (const auto& camera : letter->getCameras())
                if (camera && shownOn(*camera))
                    if (const auto quad = testgame::opaqueQuad(*letter, *camera)) boxes[camera.get()].push_back(*quad);
        }
        for (auto& [camera, quads] : boxes) add(owner, name, *camera, std::move(quads));
    }

    void add(const engine::Basic& object, const std::string& name, const engine::Camera& camera,
             std::vector<Quad> boxes) {
        if (boxes.empty()) return;
        Shown shown{name, &object, &camera, std::move(boxes), {}};
        for (const Quad& q : shown.boxes) shown.bounds.add(q.bounds());
        // Two objects of one name on a camera get numbers after the first.
        int same = 0;
        // Numbered names count as well: three objects named "sprite" become "sprite", "sprite #2"
        // and "sprite #3". Numbers are given before uncover runs, so an entry that is dropped
        // later still uses one up.
        for (const Shown& s : out)
            if (s.camera == &camera && (s.name == name || s.name.rfind(name + " #", 0) == 0)) ++same;
        if (same) shown.name += " #" + std::to_string(same + 1);
        out.push_back(std::move(shown));
    }
};

bool matches(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    if (*pattern == '*') return matches(pattern + 1, text) || (*text && matches(pattern, text + 1));
    return *text == *pattern && matches(pattern + 1, text + 1);
}

// The first pattern that fits wins, so with overlapping patterns the order of the list decides
// whose reason is printed.
const KnownMisfit* listed(const std::string& key) {
    for (const KnownMisfit& known : layoutsOwnMisfits())
        if (matches(known.pattern, key.c_str())) return &known;
    return nullptr;
}

// Returns the sides that are cut, so an empty string means the box is inside. Half a pixel is
// allowed: on a camera 1280 wide, a right edge at 1280.4 passes and one at 1280.6 gives " right".
std::string inView(const Bounds& b, const engine::Camera& camera) {
    std::string cut;
    if (b.left < -0.5) cut += " left";
    if (b.top < -0.5) cut += " top";
    if (b.right > camera.width + 0.5) cut += " right";
    if (b.bottom > camera.height + 0.5) cut += " bottom";
    return cut;
}

} // namespace

std::vector<Shown> shownObjects(const engine::State& state) {
    Walk walk;
    walk.state(state);
    // Has to wait for the whole walk, since an overlay drawn last can hide entries of the state
    // below it.
    walk.uncover();
    // out is a member of walk, not a local variable, so without the explicit move the list would
    // be copied.
    return std::move(walk.out);
}

// The result points into shown, which must outlive it and stay unchanged. A null object matches no
// entry.
std::vector<const Shown*> entriesOf(const std::vector<Shown>& shown, const engine::Basic* object) {
    std::vector<const Shown*> out;
    for (const Shown& s : shown)
        if (s.object == object) out.push_back(&s);
    return out;
}

// rfind from position 0 can match only at the start. Numbered names such as "sprite #2" are found
// by the plain name too.
std::vector<const Shown*> named(const std::vector<Shown>& shown, const std::string& prefix) {
    std::vector<const Shown*> out;
    for (const Shown& s : shown)
        if (s.name.rfind(prefix, 0) == 0) out.push_back(&s);
    return out;
}

FitReport::FitReport(std::string screen) : screen_(std::move(screen)) {}

void FitReport::misfit(const std::string& moment, const std::string& object, const std::string& check,
                       const std::string& detail) {
    const std::string key = screen_ + "/" + moment + "/" + object + "/" + check;
    // The same failure can be met by several checks at one moment; only the first detail is kept.
    if (!keys_.insert(key).second) return;
    misfits_.emplace_back(key, detail);
}

void FitReport::insideViews(const std::vector<Shown>& shown, const std::string& moment) {
    for (const Shown& s : shown) {
        const Bounds& b = s.bounds;
        const double w = s.camera->width, h = s.camera->height;
        if (b.right - b.left >= w - 1 || b.bottom - b.top >= h - 1) continue; // a backdrop
        // A box from -40 to 0 is wholly outside and skipped, while one from -40 to 10 goes on to
        // whole and is cut at the left.
        if (b.right <= 0 || b.bottom <= 0 || b.left >= w || b.top >= h) continue;
        whole(s, moment);
    }
}

void FitReport::whole(const Shown& s, const std::string& moment) {
    const std::string cut = inView(s.bounds, *s.camera);
    if (!cut.empty()) misfit(moment, s.name, "cut", testgame::describe(s.bounds) + " cut at the" + cut);
}

// Stricter than insideViews: an entry wholly outside the view or as large as the view is judged
// too. The name passed in is used only for "hidden"; a cut is filed under the entry's own name, so
// one already found by insideViews gets the same key and is not counted twice.
void FitReport::showsWhole(const std::vector<Shown>& shown, const engine::Basic* object, const std::string& name,
                           const std::string& moment) {
    const auto entries = entriesOf(shown, object);
    if (entries.empty()) {
        misfit(moment, name, "hidden", "no opaque pixels on any camera");
        return;
    }
    for (const Shown* s : entries) whole(*s, moment);
}

// Stops at the first overlap, so a pair gives at most one misfit. The key names a before b, and a
// pattern in the list has to use the same order as the call.
void FitReport::apart(const Shown& a, const Shown& b, const std::string& moment) {
    if (a.camera != b.camera) return;
    // Only what shows counts.
    auto shows = [&](const Quad& q) {
        const Bounds box = q.bounds();
        return box.right > 0 && box.bottom > 0 && box.left < a.camera->width && box.top < a.camera->height;
    };
    for (const Quad& qa : a.boxes)
        for (const Quad& qb : b.boxes)
            if (shows(qa) && shows(qb) && testgame::overlap(qa, qb)) {
                misfit(moment, a.name + " + " + b.name, "overlap",
                       testgame::describe(qa.bounds()) + " over " + testgame::describe(qb.bounds()));
                return;
            }
}

// If either object isn't shown there is nothing to compare and the check passes, so callers that
// need the object on screen also call showsWhole.
void FitReport::apart(const std::vector<Shown>& shown, const engine::Basic* a, const engine::Basic* b,
                      const std::string& moment) {
    for (const Shown* sa : entriesOf(shown, a))
        for (const Shown* sb : entriesOf(shown, b)) apart(*sa, *sb, moment);
}

void FitReport::finish() {
    std::set<std::string> matched;
    for (const auto& [key, detail] : misfits_) {
        if (const KnownMisfit* known = listed(key)) {
            matched.insert(known->pattern);
            std::cout << "layout's own: " << key << " | " << detail << "\n    " << known->reason << "\n";
        } else {
            // ADD_FAILURE doesn't end the function, so one run reports all the misfits.
            ADD_FAILURE() << key << " | " << detail;
        }
    }
    // The slash in the prefix keeps the screen "pause" from claiming patterns of a screen whose
    // name merely begins with "pause".
    for (const KnownMisfit& known : layoutsOwnMisfits())
        if (std::string(known.pattern).rfind(screen_ + "/", 0) == 0 && !matched.count(known.pattern))
            std::cout << "listed misfit now fits (or was not checked in this test): " << known.pattern << "\n";
}

Pictures::Pictures(int width, int height) : width_(width), height_(height) {}

Pictures::~Pictures() {
    // This runs before window_ is released, so the engine isn't left with a pointer to this
    // window's renderer. A renderer set by someone else is left alone.
    if (window_ && engine::Renderer::current() == &window_->renderer()) engine::Renderer::setCurrent(nullptr);
}

std::string Pictures::folder() { return ::testing::TempDir() + "screen-shots/"; }

void Pictures::shoot(engine::Game& game, const std::string& name, const std::function<void()>& step) {
    // Set on the first call whether or not a window opens, so a failed attempt is not repeated for
    // each picture.
    if (!tried_) {
        tried_ = true;
        engine::WindowRecord record;
        record.hidden = true;
        record.title = "screens";
        record.width = width_;
        record.height = height_;
        window_ = engine::GameWindow::open(record, width_, height_, 1);
        if (!window_) std::cout << "no OpenGL 3.3 context here: no pictures are taken\n";
        std::filesystem::create_directories(folder());
    }
    if (!window_) {
        // The step runs without a window too, so the game advances by the same frames whether or
        // not pictures are taken.
        step();
        return;
    }
    window_->fpsCounter().visible = false;
    // The window and its renderer are attached for this one step only and detached after it, so
    // the frames between shots run without them. The screenshot is requested before the step
    // because the step draws the frame it records.
    game.addService(window_);
    engine::Renderer::setCurrent(&window_->renderer());
    window_->requestScreenshot(folder() + fileName(name) + ".png");
    step();
    game.removeService(window_.get());
    engine::Renderer::setCurrent(nullptr);
}

// Different names can end up as one file: "a/b" and "a b" both become "a-b".
std::string fileName(std::string text) {
    for (char& c : text)
        if (c == '/' || c == ' ' || c == '"') c = '-';
    return text;
}

} // namespace screenfit
