#include "options/OptionsMenu.h"

#include "menus/MainMenuState.h"

#include "engine/core/G.h"

OptionsMenu::OptionsMenu() = default;

OptionsMenu::~OptionsMenu()
{
    if (instance == this) instance = nullptr;
}

void OptionsMenu::create()
{
    instance = this;
    MusicBeatState::create();
}

void OptionsMenu::update(double elapsed)
{
    MusicBeatState::update(elapsed);
    if (acceptInput && controls().BACK())
        engine::G::switchState(std::make_shared<MainMenuState>());
}
