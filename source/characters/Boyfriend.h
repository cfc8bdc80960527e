#pragma once
// The player's character: a Character always built as a player, which also keeps the hold
// timer while the player sings, returns from a finished miss to its idle and moves from the
// first death animation into the death loop.
#include "characters/Character.h"

class Boyfriend : public Character {
public:
    Boyfriend(double x, double y, const std::string& character = "bf");

    // Set by the song screen around misses and at game over.
    bool stunned = false;

    void update(double elapsed) override;
};
