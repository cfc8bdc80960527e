#pragma once
// The pause overlay of the song screen: the song name and difficulty, looping pause music
// rising slowly from silence, and a menu of letter-text items, "Resume", "Restart Song" and
// "Exit to menu". Left and Right move the note offset of every later song start by 1 ms
// (renaming the song's offset marker file) and, the first time, rebuild the menu without
// "Resume". One of Up, Down, Left and Right acts per frame, then Accept acts on the item
// selected after it. "Restart Song" makes a new screen of the running screen's class on the
// same song context; "Exit to menu" ends a replay (the player's own options come back) and
// the song's script, and leaves for the main menu.
#include "frame/MusicBeatSubstate.h"

#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sound;
class Text;
} // namespace engine
class Alphabet;

class PauseSubState : public MusicBeatSubstate {
public:
    // x, y: the player character's screen position (not used).
    PauseSubState(double x, double y);

    std::shared_ptr<engine::TypedGroup<Alphabet>> grpMenuShit;
    std::vector<std::string> menuItems = {"Resume", "Restart Song", "Exit to menu"};
    int curSelected = 0;
    std::shared_ptr<engine::Sound> pauseMusic;
    std::shared_ptr<engine::Text> perSongOffset;
    // Left or Right was pressed in this overlay.
    bool offsetChanged = false;

    void changeSelection(int change = 0);
    void destroy() override;
    void update(double elapsed) override;

    // The bottom line for an offset in ms.
    static std::string offsetLine(double offset);

private:
    void buildItems();
    void useHudCamera();
    void stepOffset(int change);
    void choose();

    bool ready_ = false; // input counts from the frame after the one that opened it
};
