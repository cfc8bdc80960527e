#pragma once
// A push button: a plain face with a centred label, 80 x 20 unless given. A left click released
// over it calls onClick and raises "click_button".
#include "engine/core/SpriteGroup.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Text;

class UIButton : public SpriteGroup {
public:
    static constexpr int WIDTH = 80, HEIGHT = 20;

    UIButton(double x = 0, double y = 0, const std::string& label = "", std::function<void()> onClick = {},
             int width = WIDTH, int height = HEIGHT);

    std::function<void()> onClick;
    // The widget whose mouse ownership this button shares (a list row shares its list's); null
    // for the button itself.
    const void* mouseGroup = nullptr;
    // Parts of another widget (a stepper's +/-, a list row, a tab) leave reporting to it.
    bool reportsClicks = true;
    const std::shared_ptr<Text>& label() const { return label_; }
    // Presses the button as a click would.
    void click();

    void update(double elapsed) override;

private:
    std::shared_ptr<Sprite> face_;
    std::shared_ptr<Text> label_;
    bool armed_ = false;
};

} // namespace engine
