#include "options/OffsetMenu.h"

#include "frame/Highscore.h"
#include "frame/LoadingState.h"
#include "play/PlayState.h"
#include "play/Song.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"

OffsetMenu::OffsetMenu(std::string description) { this->description = std::move(description); }

bool OffsetMenu::press() {
    ZQ_TRACE("switch");
    auto song = Song::loadFromJson(Highscore::formatSong("Tutorial", 1), "Tutorial");
    if (!song) {
        ZQ_TRACE("no tutorial chart to time the offset with; staying on the options");
        return false;
    }
    PlayState::SONG = std::move(song);
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 0;
    PlayState::storyWeek = 0;
    PlayState::offsetTesting = true;
    ZQ_TRACE("CUR WEEK" + std::to_string(PlayState::storyWeek));
    engine::G::switchState(LoadingState::getNextState(std::make_shared<PlayState>(), false));
    return false;
}

std::string OffsetMenu::updateDisplay() { return "Time your offset"; }
