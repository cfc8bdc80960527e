#pragma once
// The song screen's head-up display: the health bar with the two singers' icons, the
// watermark, the score line, the replay and bot-play labels and the optional song-position bar,
// placed for the scroll direction on the HUD camera; and the icons' move along the health bar
// every frame. The objects it makes are the song screen's own fields.
class PlayState;

class SongHud {
public:
    // Builds the display (the set-up's HUD step).
    static void build(PlayState& screen);
    // Builds the song-position bar, its background and the song name; the bar runs 0 to rangeMax.
    static void buildSongPosition(PlayState& screen, double rangeMax);
    // Shrinks the bopped icons back, moves them to the health bar's split and shows the
    // losing face of the side that is behind; caps the health at 2.
    static void updateIcons(PlayState& screen);
};
