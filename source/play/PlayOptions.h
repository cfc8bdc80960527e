#pragma once
// Typed reads of the save keys that decide how a song is judged and shown (bot play, scroll
// speed and direction, accuracy mode, the moved rating sprite). Each read takes the current
// value from the game's save object, so a change made by the options or a replay applies at once;
// while a replay plays, the replay's own settings (ReplayOptions) are read instead.

class PlayOptions {
public:
    static bool botplay();
    static bool npsDisplay();
    static bool downscroll();
    // The save key scrollSpeed; 0 when it was never written.
    static double scrollSpeed();
    // True when the key scrollSpeed holds a value.
    static bool hasScrollSpeed();
    // The save key accuracyMod: 0 "Accurate", 1 "Complex".
    static int accuracyMod();
    // The rating sprite's position chosen in the layout editor, when changedHit is set.
    static bool changedHit();
    static double changedHitX();
    static double changedHitY();
};
