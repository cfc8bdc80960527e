#include "editor/ChartingState.h"

#include "frame/LoadingState.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

ChartingState::ChartingState() = default;

void ChartingState::create()
{
    engine::G::save().bind("zemtor", "tamberlow");
    MusicBeatState::create();
}

void ChartingState::update(double elapsed)
{
    MusicBeatState::update(elapsed);
    if (controls().ACCEPT()) {
        if (engine::G::sound().music)
            engine::G::sound().music->stop();
        engine::G::switchState(LoadingState::getNextState(std::make_shared<PlayState>()));
    }
}
