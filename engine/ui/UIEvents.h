#pragma once
// How interface widgets report what the user did: a screen that wants widget events implements
// UIEventSink, and widgets hand each user action to the current screen through dispatch().
// Only user actions are reported; values set from code raise nothing. Also the one widget that
// owns the keyboard (a focused text field) and the one that owns the mouse (an open list), so
// that a click or a key reaches one widget only.
#include <string>

namespace engine {

class Basic;

class UIEventSink {
public:
    virtual ~UIEventSink() = default;
    // id names the action ("click_check_box", "change_numeric_stepper", ...); sender is the widget.
    virtual void getEvent(const std::string& id, Basic* sender) = 0;
};

class UIEvents {
public:
    static constexpr const char* CLICK_CHECK_BOX = "click_check_box";
    static constexpr const char* CHANGE_NUMERIC_STEPPER = "change_numeric_stepper";
    static constexpr const char* CLICK_BUTTON = "click_button";
    static constexpr const char* CLICK_DROPDOWN = "click_dropdown";
    static constexpr const char* CHANGE_INPUT_TEXT = "change_input_text";

    // Hands the event to the current screen when it is a UIEventSink.
    static void dispatch(const std::string& id, Basic* sender);

    // The widget that has the keyboard (a focused text field); null when none.
    static const void* keyboardOwner;
    // The widget that has the mouse (an open drop-down list); null when none. Other widgets
    // ignore the mouse while it is set.
    static const void* mouseOwner;
    // True when the pointer may act on `widget` now.
    static bool mouseFree(const void* widget) { return mouseOwner == nullptr || mouseOwner == widget; }
};

} // namespace engine
