/*
 * Creates a separate PlayState on every call, returned as its base.
 */
#include "play/SongScreen.h"

#include "play/PlayState.h"

std::shared_ptr<engine::State> SongScreen::make() { return std::make_shared<PlayState>(); }
