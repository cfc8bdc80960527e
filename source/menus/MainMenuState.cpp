#include "menus/MainMenuState.h"

#include "frame/DiscordClient.h"
#include "frame/KeyboardScheme.h"
#include "frame/PlayerSettings.h"

#include "engine/core/G.h"
#include "engine/media/Save.h"

MainMenuState::MainMenuState() = default;

void MainMenuState::create()
{
    if (PlayerSettings::player1) {
        const bool solo = engine::G::save().data.get("dfjk").asBool();
        PlayerSettings::player1Controls().setKeyboardScheme(solo ? KeyboardScheme::Solo : KeyboardScheme::Duo(true));
    }
    DiscordClient::changePresence("In the Menus", std::nullopt);
    MusicBeatState::create();
}
