/*
 * Shows the chosen label and, when open, a fixed set of row buttons that act as a window onto
 * items_. first_ is the item in the top row, and layoutList() ties rows to items again when the
 * window moves. setOpen() shows the rows and claims UIEvents::mouseOwner, so each way out must
 * give it back. update() handles scrolling, then the rows' clicks, then opening and closing.
 */
#include "engine/ui/UIDropDown.h"

#include "engine/core/G.h"
#include "engine/media/Mouse.h"
#include "engine/render/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"

#include <algorithm>

namespace engine {

std::vector<UIDropDown::Item> UIDropDown::makeStrIdLabelArray(const std::vector<std::string>& list, bool useIndexId) {
    std::vector<Item> items;
    items.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) items.push_back({useIndexId ? std::to_string(i) : list[i], list[i]});
    return items;
}

UIDropDown::UIDropDown(double x, double y, std::vector<Item> items, std::function<void(const std::string&)> callback)
    : SpriteGroup(x, y), callback(std::move(callback)), items_(std::move(items)) {
    headerFace_ = std::make_shared<Sprite>(0, 0);
    headerFace_->makeGraphic(WIDTH, ROW, 0xFFFFFFFF);
    add(headerFace_);
    header_ = std::make_shared<Text>(3, 5, WIDTH - ROW - 4, "", 8);
    header_->color = 0xFF000000;
    add(header_);
    // Has no action of its own: headerFace_ lies under it across the full width, and update()
    // opens the list on a press there.
    opener_ = std::make_shared<UIButton>(WIDTH - ROW, 0, "v", nullptr, ROW, ROW);
    opener_->reportsClicks = false;
    add(opener_);
    // Rows are made once: 25 items get 10 rows, 3 items get 3. An empty list gets none, and
    // setOpen() then keeps it closed.
    const std::size_t shown = std::min<std::size_t>(items_.size(), ROWS);
    for (std::size_t i = 0; i < shown; ++i) {
        auto row = std::make_shared<UIButton>(0, ROW * static_cast<double>(i + 1), "", nullptr, WIDTH, ROW);
        row->visible = row->active = false;
        // While open, the list owns the mouse; rows asking under their own name would be refused.
        row->mouseGroup = this;
        row->reportsClicks = false;
        rows_.push_back(row);
        add(row);
    }
    if (!items_.empty()) {
        header_->setText(items_[0].label);
        selectedId_ = items_[0].id;
    }
    layoutList();
}

UIDropDown::~UIDropDown() {
    // A pointer left here would keep the mouse claimed by a list that is gone.
    if (UIEvents::mouseOwner == this) UIEvents::mouseOwner = nullptr;
}

const std::string& UIDropDown::selectedLabel() const { return header_->text(); }

// With equal labels the first item's id is taken. A label that matches no item is still shown, but
// selectedId_ keeps its old value.
void UIDropDown::setSelectedLabel(const std::string& label) {
    header_->setText(label);
    for (const Item& item : items_)
        if (item.label == label) {
            selectedId_ = item.id;
            break;
        }
}

void UIDropDown::setOpen(bool open) {
    open_ = open && !rows_.empty();
    openedThisFrame_ = open_;
    for (const auto& row : rows_) row->visible = row->active = open_;
    if (open_)
        UIEvents::mouseOwner = this;
    else if (UIEvents::mouseOwner == this)
        UIEvents::mouseOwner = nullptr;
    layoutList();
}

void UIDropDown::layoutList() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::size_t index = first_ + i;
        // Falls back to the last item past the end. With no items there are no rows, so the size()
        // - 1 is not reached.
        const std::size_t item = index < items_.size() ? index : items_.size() - 1;
        rows_[i]->label()->setText(items_[item].label);
        // The item number is fixed in the action, so it must be set anew after a scroll: with
        // first_ at 5, row 2 chooses item 7.
        rows_[i]->onClick = [this, item] { choose(item); };
    }
}

void UIDropDown::choose(std::size_t index) {
    if (index >= items_.size()) return;
    header_->setText(items_[index].label);
    selectedId_ = items_[index].id;
    // The selection is stored and the list closed before the callback, which can therefore read
    // the new choice.
    setOpen(false);
    if (callback) callback(items_[index].id);
    UIEvents::dispatch(UIEvents::CLICK_DROPDOWN, this);
}

void UIDropDown::update(double elapsed) {
    Mouse& mouse = G::mouse();
    if (open_ && mouse.wheel != 0 && items_.size() > rows_.size()) {
        // 25 items in 10 rows allow first_ from 0 to 15. The sum is signed, so scrolling up from 0
        // goes negative and is held at 0 instead of wrapping to a huge number.
        const long last = static_cast<long>(items_.size() - rows_.size());
        first_ = static_cast<std::size_t>(std::clamp<long>(static_cast<long>(first_) - mouse.wheel, 0, last));
        layoutList();
    }
    // Taken before the rows update, as a row's click can close the list in there; the same press
    // must not then count as an opening one.
    const bool wasOpen = open_;
    SpriteGroup::update(elapsed);
    if (!wasOpen && !open_ && mouse.justPressed() && UIEvents::mouseFree(this) && mouse.overlaps(*headerFace_))
        setOpen(true);
    // A press outside the open list closes it (the press that opened it does not).
    if (wasOpen && open_ && mouse.justPressed() && !openedThisFrame_) {
        // A press on the header counts as inside, so it leaves an open list open.
        bool inside = mouse.overlaps(*headerFace_);
        for (const auto& row : rows_) inside = inside || mouse.overlaps(*row);
        if (!inside) setOpen(false);
    }
    openedThisFrame_ = false;
}

void UIDropDown::destroy() {
    // The object may outlive destroy() while others still point to it, so the mouse is released
    // here and not only in the destructor.
    if (UIEvents::mouseOwner == this) UIEvents::mouseOwner = nullptr;
    SpriteGroup::destroy();
}

} // namespace engine
