#pragma once
// The options screen. For now only the screen an offset-measuring run ends in and the key
// overlay opens on; Back goes to the main menu.
#include "frame/MusicBeatState.h"

class OptionsMenu : public MusicBeatState {
public:
    // The screen, set when it is created; the key-binding overlay opens on it.
    static inline OptionsMenu* instance = nullptr;
    // While false the screen reads no input (the key-binding overlay clears it while open).
    bool acceptInput = true;

    OptionsMenu();
    ~OptionsMenu() override;
    void create() override;
    void update(double elapsed) override;
};
