#pragma once
// The rare screen that takes the pause overlay's place in one pause in a thousand: a picture,
// a laughing character and two buttons, replay (selected at first) and cancel. Left or Right
// toggles the selection (once a frame however many are pressed); Accept on replay starts the
// same song again with a new song screen, on cancel leaves for the main menu, ending a replay
// and its settings. There is no Back.
#include "frame/MusicBeatState.h"

#include <memory>

namespace engine {
class Sprite;
}

class GitarooPause : public MusicBeatState {
public:
    GitarooPause();

    std::shared_ptr<engine::Sprite> replayButton;
    std::shared_ptr<engine::Sprite> cancelButton;
    // True while replay is the selected button.
    bool replaySelect = false;

    void create() override;
    void update(double elapsed) override;
    void changeThing();
};
