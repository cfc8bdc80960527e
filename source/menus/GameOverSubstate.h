#pragma once
// The overlay shown when the player loses a song: the player character's death animation in
// place of the stage, a loss sound, then the looping game-over music, with the camera easing
// onto the character from the death animation's 13th frame. Accept retries: the confirm
// animation and sound, then 0.7 s later a 2 s fade to black and a new song screen on the same
// song context. Back leaves at once, also during the retry's fade, for the base story menu in
// story mode and for free play otherwise, ending a replay and its settings. The overlay never
// closes back to the song.
#include "frame/MusicBeatSubstate.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}
class Boyfriend;

class GameOverSubstate : public MusicBeatSubstate {
public:
    // x, y: the player character's screen position.
    GameOverSubstate(double x, double y);

    std::shared_ptr<Boyfriend> bf;
    std::shared_ptr<engine::Object> camFollow;
    // "-pixel" on the pixel stages' charts; appended to the loss and confirm sound keys.
    std::string stageSuffix;
    // A retry was confirmed.
    bool isEnding = false;

    // Confirms the retry (once).
    void endBullshit();
    void update(double elapsed) override;
    void beatHit() override;

    // The death character of a chart's player and the selected player character.
    static std::string deathCharacter(const std::string& player1, bool quillopSelected);

private:
    bool ready_ = false; // input counts from the frame after the one that opened it
};
