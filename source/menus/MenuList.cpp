/*
 * Keeps a position for every entry but letter sprites just for those near the screen. select
 * changes the targets; update then glides all positions, drops rows that are far off, builds those
 * that came near, and copies the positions into the built rows. built_ stays sorted by index,
 * which the binary searches rely on and which gives the drawing order.
 */
#include "menus/MenuList.h"

#include "menus/Alphabet.h"

#include "engine/core/DisplayText.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"

#include <algorithm>

MenuList::MenuList(std::size_t count, TextOf textOf, std::string what, CompanionOf companionOf)
    : textOf_(std::move(textOf)), what_(std::move(what)), companionOf_(std::move(companionOf)), x_(count, 0.0),
      y_(count) {
    for (std::size_t i = 0; i < count; ++i) y_[i] = 30 + 70 * static_cast<double>(i);
}

MenuList::~MenuList() = default;

void MenuList::select(int selected) {
    selected_ = selected;
    for (const Built& entry : built_) light(entry);
}

double MenuList::targetY(std::size_t index) const {
    // The index is made signed before the subtraction, so entry 0 with entry 2 selected gives -2
    // instead of wrapping round to a huge value.
    return static_cast<double>(static_cast<long long>(index) - selected_);
}

// Comparing with 0 exactly is fine here, as targetY is a difference of whole numbers.
double MenuList::alpha(std::size_t index) const { return targetY(index) == 0 ? 1.0 : 0.6; }

const MenuList::Built* MenuList::built(std::size_t index) const {
    const auto at = std::lower_bound(built_.begin(), built_.end(), index,
                                     [](const Built& entry, std::size_t wanted) { return entry.index < wanted; });
    // lower_bound stops at the first entry not below the index, which may be a later one, hence
    // the equality check. The pointer is good only until built_ next changes.
    return at != built_.end() && at->index == index ? &*at : nullptr;
}

std::shared_ptr<Alphabet> MenuList::row(std::size_t index) const {
    const Built* entry = built(index);
    return entry ? entry->row : nullptr;
}

std::shared_ptr<engine::Sprite> MenuList::companion(std::size_t index) const {
    const Built* entry = built(index);
    return entry ? entry->companion : nullptr;
}

void MenuList::light(const Built& entry) const {
    entry.row->targetY = targetY(entry.index);
    entry.row->alpha = alpha(entry.index);
    if (entry.companion) entry.companion->alpha = alpha(entry.index);
}

void MenuList::build(std::size_t index) {
    const std::string shown = engine::DisplayText::cut(textOf_(index), what_ + " " + std::to_string(index + 1));
    // The list places the row itself, so the row does not glide on its own.
    auto row = std::make_shared<Alphabet>(0, 0, shown, true, false);
    row->x = x_[index];
    row->y = y_[index];
    if (!cameras.empty()) row->cameras = cameras;
    std::shared_ptr<engine::Sprite> companion = companionOf_ ? companionOf_(index, row) : nullptr;
    if (companion && !cameras.empty()) companion->cameras = cameras;
    const auto at = std::lower_bound(built_.begin(), built_.end(), index,
                                     [](const Built& entry, std::size_t wanted) { return entry.index < wanted; });
    // Inserting at the lower bound keeps built_ sorted. The stored entry is the one lit, because
    // the local pointers have been moved from.
    light(*built_.insert(at, Built{index, std::move(row), std::move(companion)}));
}

void MenuList::update(double elapsed) {
    const double buildTop = -buildMargin;
    const double buildBottom = engine::G::height + buildMargin;
    near_.clear();
    // Positions glide for unbuilt entries too; otherwise a row built later would appear at an
    // outdated place.
    for (std::size_t i = 0; i < x_.size(); ++i) {
        Alphabet::glideToMenuPlace(targetY(i), x_[i], y_[i]);
        if (y_[i] >= buildTop && y_[i] <= buildBottom) near_.push_back(i);
    }

    std::erase_if(built_, [&](const Built& entry) {
        const double y = y_[entry.index];
        // On a screen 720 px high, rows are built from -240 to 960 but dropped only beyond -480 or
        // 1200. The gap keeps a row hovering at one edge from being destroyed and rebuilt again
        // and again.
        const bool far = y < buildTop - buildMargin || y > buildBottom + buildMargin;
        if (far) {
            if (entry.companion) entry.companion->destroy();
            entry.row->destroy();
        }
        return far;
    });
    for (std::size_t i : near_)
        if (!built(i)) build(i);

    for (const Built& entry : built_) {
        entry.row->x = x_[entry.index];
        entry.row->y = y_[entry.index];
        if (entry.row->exists && entry.row->active) entry.row->update(elapsed);
    }
    // Companions wait until all rows have been updated, so one that follows its row can use this
    // frame's position.
    for (const Built& entry : built_)
        if (entry.companion && entry.companion->exists && entry.companion->active) entry.companion->update(elapsed);
}

void MenuList::draw() {
    for (const Built& entry : built_)
        if (entry.row->exists && entry.row->visible) entry.row->draw();
    for (const Built& entry : built_)
        if (entry.companion && entry.companion->exists && entry.companion->visible) entry.companion->draw();
}

void MenuList::destroy() {
    for (const Built& entry : built_) {
        if (entry.companion) entry.companion->destroy();
        entry.row->destroy();
    }
    // From here row and companion return null, while the positions and length remain.
    built_.clear();
    engine::Basic::destroy();
}
