#pragma once
// The crossover's story menu: its three one-song weeks on a blue band with the crossover
// character in the centre. Its unlock list is its own (only entries 0 to 2 are read) and
// nothing writes it after start; its week numbers 0 to 2 share the asset levels and the
// week-score keys of the base weeks with the same numbers.
#include "menus/StoryMenuScreen.h"

#include <vector>

class StoryMenuState1 : public StoryMenuScreen {
public:
    // Seven entries, all unlocked; an index past the end counts as locked.
    static inline std::vector<bool> weekUnlocked = std::vector<bool>(7, true);

    StoryMenuState1();
};
