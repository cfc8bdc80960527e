#pragma once
// A number with "+" and "-" buttons and an editable field, kept within [min, max] (every value
// set is clamped) and shown rounded to `decimals`. A user change (a button, or a typed value
// taken when the field loses the keyboard) raises "change_numeric_stepper"; setting `value`
// from code raises nothing. A typed text that is not a number puts the shown value back.
#include "engine/core/SpriteGroup.h"

#include <memory>
#include <string>

namespace engine {

class UIButton;
class UIInputText;

class UINumericStepper : public SpriteGroup {
public:
    static constexpr int FIELD_WIDTH = 36, BUTTON_WIDTH = 12;

    UINumericStepper(double x = 0, double y = 0, double stepSize = 1, double defaultValue = 0, double min = -999,
                     double max = 999, int decimals = 0);

    std::string name;
    double stepSize;
    double min;
    double max;
    int decimals;

    double value() const { return value_; }
    void setValue(double value);
    // The shown text of the value.
    std::string shownText() const;
    // User actions, as the buttons and the field perform them.
    void stepUp();
    void stepDown();
    void typeValue(const std::string& text);

    void update(double elapsed) override;

private:
    void userSet(double value);

    double value_ = 0;
    std::shared_ptr<UIInputText> field_;
    std::shared_ptr<UIButton> plus_;
    std::shared_ptr<UIButton> minus_;
    bool hadFocus_ = false;
};

} // namespace engine
