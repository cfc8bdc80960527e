#include "menus/TitleState.h"

#include "frame/DiscordClient.h"
#include "frame/Highscore.h"
#include "frame/PlayerSettings.h"
#include "frame/TolvanEngineData.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/Save.h"

namespace {

const char* const replayFolder = "assets/replays";

} // namespace

TitleState::TitleState() {
    static const bool declared = [] {
        engine::Reflection::declare<TitleState>("TitleState", "MusicBeatState");
        return true;
    }();
    (void)declared;
}

void TitleState::create() {
    startUp();
    MusicBeatState::create();
}

void TitleState::startUp() {
    engine::ModOverlay::init("mods", {"introMod"});
    if (!engine::Files::isDirectory(replayFolder) && !engine::Files::createDirectory(replayFolder))
        ZQ_TRACE(std::string("could not create the replay folder \"") + replayFolder + "\"");
    PlayerSettings::init();
    engine::G::save().bind("zemtor", "tamberlow");
    TolvanEngineData::initSave();
    Highscore::load();
    DiscordClient::initializeFromSave();
}
