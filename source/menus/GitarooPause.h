#pragma once
// The rare alternate pause screen: Accept retries the song, Back goes to the main menu.
#include "frame/MusicBeatState.h"

class GitarooPause : public MusicBeatState {
public:
    GitarooPause();
    void update(double elapsed) override;
};
