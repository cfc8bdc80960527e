/*
 * Loads the tutorial chart, fills the shared song context with it and switches to the song screen
 * in offset-testing mode.
 */
#include "options/OffsetMenu.h"

#include "frame/Highscore.h"
#include "frame/LoadingState.h"
#include "play/Song.h"
#include "play/SongContext.h"
#include "play/SongScreen.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"

OffsetMenu::OffsetMenu(std::string description) { this->description = std::move(description); }

bool OffsetMenu::press() {
    ZQ_TRACE("switch");
    // Loaded before the context is touched, so when no chart comes back the context and the screen
    // stay as they were.
    auto song = Song::loadFromJson(Highscore::formatSong("Tutorial", 1), "Tutorial");
    if (!song) {
        ZQ_TRACE("no tutorial chart to time the offset with; staying on the options");
        return false;
    }
    SongContext::current.SONG = std::move(song);
    SongContext::current.isStoryMode = false;
    SongContext::current.storyDifficulty = 0;
    SongContext::current.storyWeek = 0;
    SongContext::current.offsetTesting = true;
    ZQ_TRACE("CUR WEEK" + std::to_string(SongContext::current.storyWeek));
    engine::G::switchState(LoadingState::getNextState(SongScreen::make(), false));
    // False because the row text is constant.
    return false;
}

std::string OffsetMenu::updateDisplay() { return "Time your offset"; }
