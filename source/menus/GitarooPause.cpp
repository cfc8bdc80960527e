#include "menus/GitarooPause.h"

#include "menus/MainMenuState.h"
#include "play/PlayState.h"

#include "engine/core/G.h"

GitarooPause::GitarooPause() = default;

void GitarooPause::update(double elapsed)
{
    MusicBeatState::update(elapsed);
    if (controls().ACCEPT())
        engine::G::switchState(std::make_shared<PlayState>());
    else if (controls().BACK())
        engine::G::switchState(std::make_shared<MainMenuState>());
}
