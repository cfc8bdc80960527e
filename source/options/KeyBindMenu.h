#pragma once
// The key-binding overlay of the options screen: chooses the second key of each note lane (each
// lane always keeps its arrow key as well). Up and Down pick a lane, Enter starts waiting for a
// key, the next key pressed is bound (Escape gives the old key back, Enter the lane's default),
// Escape saves and leaves, Backspace restores the defaults and leaves. The keys are stored as
// key names in the save object and player 1's controls are rebuilt from them at once.
//
// No key ever drives two lanes: a key another lane holds is swapped with the edited lane's old
// key, and another lane's arrow key is refused like the blacklisted names; a refused key leaves
// the lane as it was. The frame the overlay opens in reads no key, so the Enter that opened it
// does not also start an edit.
#include "engine/core/SubState.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
class Text;
} // namespace engine

class KeyBindMenu : public engine::SubState {
public:
    using KeyName = std::optional<std::string>; // none for a lane without a key

    explicit KeyBindMenu(engine::ColorValue bgColor = engine::Color::TRANSPARENT);

    std::shared_ptr<engine::Text> keyTextDisplay;
    const std::array<std::string, 4> keyText = {"LEFT", "DOWN", "UP", "RIGHT"};
    const std::array<std::string, 4> defaultKeys = {"A", "S", "W", "D"};
    int curSelected = 0;
    std::array<KeyName, 4> keys;
    KeyName tempKey = std::string();
    const std::array<std::string, 4> blacklist = {"ESCAPE", "ENTER", "BACKSPACE", "SPACE"};
    std::shared_ptr<engine::Sprite> blackBox;
    std::shared_ptr<engine::Text> infoText;
    std::string state = "select";

    void create() override;
    void update(double elapsed) override;
    void textUpdate();
    void changeItem(int change = 0);
    // Binds the key name to the selected lane (see the class comment for what is refused).
    void addKey(const std::string& name);
    // Writes the four lanes to the save object, flushes it and rebuilds player 1's keyboard.
    void save();
    // Restores "A", "S", "W", "D", then leaves.
    void reset();
    // Saves and fades out; the options screen takes input again at once.
    void quit();

    // True when the name may not be bound to the selected lane.
    bool refused(const std::string& name) const;

private:
    // The key a lane gets when its key moves to the selected lane: the selected lane's old key,
    // unless that would make the old key drive another lane too.
    KeyName swappedKey(int lane) const;
    static void playSound(const std::string& key);

    bool opened_ = false; // past the frame the overlay opened in
};
