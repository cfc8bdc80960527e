#include "menus/GameOverSubstate.h"

#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "play/PlayState.h"
#include "play/ReplayOptions.h"

#include "engine/core/G.h"
#include "engine/render/Text.h"

GameOverSubstate::GameOverSubstate(double, double) : MusicBeatSubstate()
{
    bgColor = 0xFF000000;
    auto label = std::make_shared<engine::Text>(0, 300, 0, "GAME OVER", 64);
    label->setFormat(Paths::font("vcr.ttf"), 64);
    label->screenCenter(engine::Axes::X);
    label->scrollFactor = {0, 0};
    add(label);
}

void GameOverSubstate::update(double elapsed)
{
    MusicBeatSubstate::update(elapsed);
    if (!ready_) {
        ready_ = true;
        return;
    }
    if (controls().ACCEPT()) {
        engine::G::switchState(LoadingState::getNextState(std::make_shared<PlayState>()));
    } else if (controls().BACK()) {
        PlayState::loadRep = false;
        ReplayOptions::clear();
        if (PlayState::isStoryMode)
            engine::G::switchState(std::make_shared<StoryMenuState>());
        else
            engine::G::switchState(std::make_shared<FreeplayState>());
    }
}
