#pragma once
// A drop-down list: a header showing the chosen label and a button that opens the list below
// it. While open the list has the mouse (other widgets ignore it); choosing an item sets the
// header, closes the list and calls callback with the item's id; a click anywhere else closes
// it. Long lists show ROWS items at a time and scroll with the mouse wheel.
#include "engine/core/SpriteGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Text;
class UIButton;

class UIDropDown : public SpriteGroup {
public:
    struct Item {
        std::string id;
        std::string label;
    };
    static constexpr int WIDTH = 120, ROW = 20, ROWS = 10;

    // [{id: "0", label: list[0]}, ...] with index ids, or the entries themselves as ids.
    static std::vector<Item> makeStrIdLabelArray(const std::vector<std::string>& list, bool useIndexId = false);

    UIDropDown(double x = 0, double y = 0, std::vector<Item> items = {},
               std::function<void(const std::string&)> callback = {});
    ~UIDropDown() override;

    std::string name;
    std::function<void(const std::string&)> callback;

    const std::vector<Item>& items() const { return items_; }
    const std::string& selectedLabel() const;
    // Shows a label in the header (no callback).
    void setSelectedLabel(const std::string& label);
    const std::string& selectedId() const { return selectedId_; }
    bool isOpen() const { return open_; }
    void setOpen(bool open);
    // Chooses an item as a user click does.
    void choose(std::size_t index);

    void update(double elapsed) override;
    void destroy() override;

private:
    void layoutList();

    std::vector<Item> items_;
    std::string selectedId_;
    std::shared_ptr<Text> header_;
    std::shared_ptr<Sprite> headerFace_;
    std::shared_ptr<UIButton> opener_;
    std::vector<std::shared_ptr<UIButton>> rows_;
    std::size_t first_ = 0;
    bool open_ = false;
    bool openedThisFrame_ = false;
};

} // namespace engine
