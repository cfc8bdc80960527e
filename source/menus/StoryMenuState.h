#pragma once
// The base game's story menu: its seven weeks, from the tutorial to the school week, on a
// yellow band with the week's opponent, the player and the speaker above the list. Its unlock
// list is the one the song screen's week end writes and the title screen patches from the save.
#include "menus/StoryMenuScreen.h"

#include <vector>

class StoryMenuState : public StoryMenuScreen {
public:
    // One entry per base week, all unlocked at start; an index past the end counts as locked.
    static inline std::vector<bool> weekUnlocked = std::vector<bool>(7, true);

    StoryMenuState();
};
