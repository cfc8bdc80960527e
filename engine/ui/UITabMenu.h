#pragma once
// A panel with a row of tab buttons across its top and one page per tab below them. Tabs are
// ordered by name (their index follows that order); clicking a tab, or setting selectedTab,
// shows its page and hides the others. With stretchTabs the buttons share the panel's width.
// Once pages are added the first tab is selected.
#include "engine/core/SpriteGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class UIButton;
class UITabGroup;

class UITabMenu : public SpriteGroup {
public:
    struct Tab {
        std::string name;
        std::string label;
    };
    static constexpr int TAB_HEIGHT = 20;

    UITabMenu(std::vector<Tab> tabs, bool stretchTabs = true);

    // Sets the panel's size (tabs included) and lays the tab buttons out again.
    void resize(double width, double height);
    // Adds the page of a tab (matched by name), placed under the tab row.
    void addGroup(const std::shared_ptr<UITabGroup>& page);

    int selectedTab() const { return selected_; }
    // Out-of-range indices are ignored.
    void setSelectedTab(int index);
    const std::string& selectedTabName() const;
    const std::vector<Tab>& tabs() const { return tabs_; }
    std::shared_ptr<UIButton> tabButton(int index) const;
    std::shared_ptr<UITabGroup> page(const std::string& name) const;

    void update(double elapsed) override;

private:
    void layoutTabs();
    void showSelected();

    std::vector<Tab> tabs_;
    bool stretch_;
    double panelWidth_ = 200;
    double panelHeight_ = 200;
    int selected_ = 0;
    std::shared_ptr<Sprite> back_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    std::vector<std::shared_ptr<UITabGroup>> pages_;
};

} // namespace engine
