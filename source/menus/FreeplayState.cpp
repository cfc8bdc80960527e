#include "menus/FreeplayState.h"

#include "frame/DiscordClient.h"

FreeplayState::FreeplayState() = default;

void FreeplayState::create()
{
    DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);
    MusicBeatState::create();
}
