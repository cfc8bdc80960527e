#pragma once
// The pause overlay of the song screen: "Resume" closes it (the song screen resumes),
// "Restart Song" makes a new screen of the running screen's class, "Exit to menu" leaves for
// the main menu; Left and Right move the note offset by 1 ms. Leaving ends a replay's
// settings and closes the song's script.
#include "frame/MusicBeatSubstate.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}

class PauseSubState : public MusicBeatSubstate {
public:
    // x, y: the player character's screen position.
    PauseSubState(double x, double y);

    static inline const std::vector<std::string> menuItems = {"Resume", "Restart Song", "Exit to menu"};
    int curSelected = 0;

    void update(double elapsed) override;

private:
    void changeSelection(int change);
    void choose();

    bool ready_ = false; // input counts from the frame after the one that opened it
    std::vector<std::shared_ptr<engine::Text>> items_;
    std::shared_ptr<engine::Text> offsetText_;
};
