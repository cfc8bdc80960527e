#pragma once
// The chart editor. For now the least the song screen needs: the screen the song's chart-editor
// key opens, which binds the game's save slot and plays the chart in PlayState::SONG again on
// Enter. The editing grid comes with the editor itself.
#include "frame/MusicBeatState.h"

class ChartingState : public MusicBeatState {
public:
    ChartingState();
    void create() override;
    void update(double elapsed) override;
};
