/*
 * Keeps tabs, buttons and pages in step: a button's position is its tab's index in the sorted
 * list, while a page is tied to its tab by name. The constructor and resize both go through
 * layoutTabs, which rebuilds the backdrop and the buttons. Every change of selection ends in
 * showSelected, which sets page visibility and label colours.
 */
#include "engine/ui/UITabMenu.h"

#include "engine/render/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITabGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

UITabMenu::UITabMenu(std::vector<Tab> tabs, bool stretchTabs) : tabs_(std::move(tabs)), stretch_(stretchTabs) {
    // Sorted before any button captures an index, since indices refer to this order; tabs with
    // equal names keep the order they were given in.
    std::stable_sort(tabs_.begin(), tabs_.end(), [](const Tab& a, const Tab& b) { return a.name < b.name; });
    back_ = std::make_shared<Sprite>(0, TAB_HEIGHT);
    add(back_);
    layoutTabs();
}

void UITabMenu::layoutTabs() {
    syncMembers();
    // The backdrop covers the panel below the tab row: the default 200 x 200 panel gives 200 x
    // 180. Sizes are held to at least 1.
    back_->makeGraphic(static_cast<int>(std::max(1.0, panelWidth_)),
                       static_cast<int>(std::max(1.0, panelHeight_ - TAB_HEIGHT)), 0xFF8A8A8A, true);
    back_->alpha = 0.9;
    // The old buttons are replaced, so a pointer obtained from tabButton() before a resize no
    // longer refers to a button of this menu.
    for (const auto& button : buttons_) remove(button, true);
    buttons_.clear();
    const double count = static_cast<double>(std::max<std::size_t>(1, tabs_.size()));
    // Rounding down can leave a gap at the right: three tabs across 200 are 66 wide each and cover
    // 198. The count is at least 1, so an empty list does not divide by zero.
    const int width = stretch_ ? static_cast<int>(std::floor(panelWidth_ / count)) : UIButton::WIDTH;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const int index = static_cast<int>(i);
        auto button = std::make_shared<UIButton>(
            width * static_cast<double>(i), 0, tabs_[i].label, [this, index] { setSelectedTab(index); }, width,
            TAB_HEIGHT);
        button->reportsClicks = false;
        add(button);
        buttons_.push_back(button);
    }
    showSelected();
}

void UITabMenu::resize(double width, double height) {
    panelWidth_ = width;
    panelHeight_ = height;
    layoutTabs();
}

void UITabMenu::addGroup(const std::shared_ptr<UITabGroup>& page) {
    // The page's own y is kept as an offset below the tabs: 5 becomes 25.
    page->y += TAB_HEIGHT;
    add(page);
    pages_.push_back(page);
    // The first page added resets the selection to tab 0, which is the first in name order and may
    // not be this page's tab.
    if (pages_.size() == 1) selected_ = 0;
    showSelected();
}

void UITabMenu::setSelectedTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selected_ = index;
    showSelected();
}

const std::string& UITabMenu::selectedTabName() const {
    // Static because the function returns a reference, which must stay valid when there are no
    // tabs.
    static const std::string none;
    return selected_ < static_cast<int>(tabs_.size()) ? tabs_[static_cast<std::size_t>(selected_)].name : none;
}

std::shared_ptr<UIButton> UITabMenu::tabButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

std::shared_ptr<UITabGroup> UITabMenu::page(const std::string& name) const {
    for (const auto& page : pages_)
        if (page->name == name) return page;
    return nullptr;
}

void UITabMenu::showSelected() {
    const std::string& name = selectedTabName();
    // Visible and active change together, and every page bearing the selected name is shown.
    for (const auto& page : pages_) page->visible = page->active = page->name == name;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->label()->color = static_cast<int>(i) == selected_ ? 0xFF000000 : 0xFF5A5A5A;
}

void UITabMenu::update(double elapsed) { SpriteGroup::update(elapsed); }

} // namespace engine
