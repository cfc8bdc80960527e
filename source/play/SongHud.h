#pragma once
// The song screen's head-up display: the health bar with the two singers' icons, the
// watermark, the score line, the replay and bot-play labels and the optional song-position bar,
// placed for the scroll direction on the HUD camera; and the icons' move along the health bar
// every frame. It builds on the screen through SongHudHost and hands back what it made, which
// the screen keeps as its own fields. It reads the song context (the chart, the difficulty, the
// replay and offset-test flags), the selected character and the player's options.
#include <memory>

namespace engine {
class Bar;
class Sprite;
class Text;
} // namespace engine
class HealthIcon;
class SongHudHost;

class SongHud {
public:
    // The song-position display: the bar's background, the bar and the song's name.
    struct SongPosition {
        std::shared_ptr<engine::Sprite> background;
        std::shared_ptr<engine::Bar> bar;
        std::shared_ptr<engine::Text> name;
    };
    // Everything the HUD step makes, in the order it is added to the screen.
    struct Display {
        SongPosition position; // empty when the save key "songPosition" is off
        std::shared_ptr<engine::Sprite> healthBarBG;
        std::shared_ptr<engine::Bar> healthBar;
        std::shared_ptr<engine::Text> watermark;
        std::shared_ptr<engine::Text> scoreTxt;
        std::shared_ptr<engine::Text> replayTxt;    // added only while a replay plays back
        std::shared_ptr<engine::Text> botPlayState; // added only in the player's own bot play
        std::shared_ptr<HealthIcon> iconP1;
        std::shared_ptr<HealthIcon> iconP2;
    };

    // Builds the display (the set-up's HUD step).
    static Display build(SongHudHost& host);
    // Builds the song-position bar, its background and the song name; the bar runs 0 to rangeMax.
    static SongPosition buildSongPosition(SongHudHost& host, double rangeMax);
    // Shrinks the bopped icons back, moves them to the health bar's split and shows the
    // losing face of the side that is behind; caps the health at 2.
    static void updateIcons(HealthIcon& player, HealthIcon& opponent, const engine::Bar& healthBar, double& health);
};
