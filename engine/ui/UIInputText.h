#pragma once
// A one-line text field: a click inside gives it the keyboard, a click elsewhere or Enter takes
// it away. While it has the keyboard the text typed this frame is appended and Backspace takes
// off the last character; the keys stay visible to the keyboard state as well. onChange is
// called after every user edit, onEnter when Enter leaves the field.
#include "engine/core/SpriteGroup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Text;

class UIInputText : public SpriteGroup {
public:
    UIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "", int fontSize = 8);
    ~UIInputText() override;

    std::string name;
    std::function<void()> onChange;
    std::function<void()> onEnter;
    // Longest text in bytes; 0 for no limit.
    std::size_t maxLength = 0;

    const std::string& text() const;
    void setText(const std::string& text);
    bool hasFocus() const;
    void setFocus(bool focus);

    void update(double elapsed) override;
    void destroy() override;

private:
    std::shared_ptr<Sprite> frame_;
    std::shared_ptr<Sprite> caret_;
    std::shared_ptr<Text> field_;
    double blink_ = 0;
};

} // namespace engine
