#pragma once
// Looks after the five key names in the save object ("upBind", "downBind", "leftBind",
// "rightBind", "killBind") from which player 1's keyboard bindings are built.
class KeyBinds {
public:
    // Fills every missing key name with its default ("W", "S", "A", "D", "R"), tracing each.
    static void keyCheck();
    // Stores all five defaults and rebinds player 1's keyboard at once.
    static void resetBinds();
};
