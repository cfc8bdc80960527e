#pragma once
// The options screen. For now only the screen an offset-measuring run ends in; Back goes to
// the main menu. The option categories come with the options themselves.
#include "frame/MusicBeatState.h"

class OptionsMenu : public MusicBeatState {
public:
    OptionsMenu();
    void update(double elapsed) override;
};
