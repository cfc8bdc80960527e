#pragma once
// One entry of the options screen: its row text (display), its help text (description) and
// whether Left and Right change a value (acceptValues). Entries keep no setting of their own:
// each reads and writes its save key, or a static elsewhere, on every call.
//
// The row text is computed by the concrete entry's updateDisplay(), which a base constructor
// cannot dispatch to, so entries are built in two phases: make<T>(...) constructs the entry and
// then fills display. An entry built any other way shows an empty row until its first press.
#include <memory>
#include <string>
#include <utility>

class Option {
public:
    virtual ~Option() = default;

    // Builds an entry and computes its row text.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto option = std::make_shared<T>(std::forward<Args>(args)...);
        option->display = option->updateDisplay();
        return option;
    }

    const std::string& getDisplay() const { return display; }
    bool getAccept() const { return acceptValues; }
    const std::string& getDescription() const { return description; }

    // The value text of the bottom line; asked only of entries that take values.
    virtual std::string getValue();
    // Accept on the entry; true when its row is to be rebuilt from getDisplay().
    virtual bool press();
    // Computes the row text from the save object and statics.
    virtual std::string updateDisplay();
    // Lower / raise the value; false when it was already at its limit.
    virtual bool left();
    virtual bool right();

protected:
    Option() = default;

    std::string description;
    std::string display;
    bool acceptValues = false;
};
