#include "options/OptionsMenu.h"

#include "menus/MainMenuState.h"

#include "engine/core/G.h"

OptionsMenu::OptionsMenu() = default;

void OptionsMenu::update(double elapsed)
{
    MusicBeatState::update(elapsed);
    if (controls().BACK())
        engine::G::switchState(std::make_shared<MainMenuState>());
}
