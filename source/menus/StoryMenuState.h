#pragma once
// The story menu. For now the least the song screen needs: the week unlock list the song end
// writes, and the screen the game-over overlay's Back returns to in story mode.
#include "frame/MusicBeatState.h"

#include <vector>

class StoryMenuState : public MusicBeatState {
public:
    // One entry per base story week; all unlocked at start.
    static inline std::vector<bool> weekUnlocked = std::vector<bool>(7, true);

    StoryMenuState();
    void create() override;
};
