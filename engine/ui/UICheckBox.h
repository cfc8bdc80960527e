#pragma once
// A check box with a label to its right (wrapped to labelWidth). A click on the box or the label
// toggles it, calls `callback`, then raises "click_check_box". Setting `checked` from code
// raises nothing.
#include "engine/core/SpriteGroup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Text;

class UICheckBox : public SpriteGroup {
public:
    static constexpr int BOX = 16;

    UICheckBox(double x = 0, double y = 0, const std::string& label = "", double labelWidth = 100,
               std::function<void()> callback = {});

    std::string name;
    std::function<void()> callback;

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    const std::shared_ptr<Text>& getLabel() const { return label_; }
    // Toggles as a user click does (callback and event included).
    void click();

    void update(double elapsed) override;

private:
    std::shared_ptr<Sprite> box_;
    std::shared_ptr<Sprite> mark_;
    std::shared_ptr<Text> label_;
    bool checked_ = false;
};

} // namespace engine
