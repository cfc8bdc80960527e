#include "menus/StoryMenuState.h"

#include "frame/DiscordClient.h"

StoryMenuState::StoryMenuState() = default;

void StoryMenuState::create()
{
    DiscordClient::changePresence("In the Story Mode Menu", std::nullopt);
    MusicBeatState::create();
}
