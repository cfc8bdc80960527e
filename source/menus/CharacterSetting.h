#pragma once
// How one character sits in a story-menu slot: its draw offset, the factor applied to the
// slot's width, and the way the character faces (compared with the slot's own flag).
struct CharacterSetting {
    int x = 0;
    int y = 0;
    double scale = 1.0;
    bool flipped = false;

    CharacterSetting(int x = 0, int y = 0, double scale = 1.0, bool flipped = false)
        : x(x), y(y), scale(scale), flipped(flipped) {}
};
