/*
 * Player 1 is created on first demand, by init or by asking for its controls, so input works
 * before init has run. Player 2 exists only once init has seen two gamepads. numPlayers changes
 * only when a player is created or all are reset.
 */
#include "frame/PlayerSettings.h"

#include "engine/core/Trace.h"
#include "engine/media/Gamepads.h"

#include <string>

// Ids start at 0, so the first set of controls is named "player0".
PlayerSettings::PlayerSettings(int id, const KeyboardScheme& scheme)
    : id(id), controls(std::make_shared<Controls>("player" + std::to_string(id), scheme)) {}

namespace {

void createPlayer1() {
    // Repeated calls keep the existing player and its bindings.
    if (PlayerSettings::player1) return;
    PlayerSettings::player1 = std::make_unique<PlayerSettings>(0, KeyboardScheme::Solo);
    ++PlayerSettings::numPlayers;
}

} // namespace

Controls& PlayerSettings::player1Controls() {
    createPlayer1();
    return *player1->controls;
}

void PlayerSettings::init() {
    createPlayer1();
    const engine::Gamepads& gamepads = engine::Gamepads::global();
    const int numGamepads = gamepads.numActiveGamepads();
    const std::vector<int> ids = gamepads.activeIds();
    // The n-th active gamepad, by whatever id it has (ids need not start at 0).
    auto bindPad = [&ids](PlayerSettings& player, size_t index) {
        // With active ids 3 and 5, index 0 binds 3 and index 1 binds 5. An index past the list is
        // traced and binds nothing.
        if (index < ids.size()) {
            player.controls->addDefaultGamepad(ids[index]);
        } else {
            ZQ_TRACE("Unexpected null gamepad. id:" + std::to_string(index));
        }
    };
    if (numGamepads >= 1) bindPad(*player1, 0);
    if (numGamepads >= 2) {
        if (!player2) {
            // Player 2 starts without keyboard keys.
            player2 = std::make_unique<PlayerSettings>(1, KeyboardScheme::None);
            ++numPlayers;
        }
        bindPad(*player2, 1);
    }
}

void PlayerSettings::reset() {
    // References from player1Controls may dangle after this; the next call builds a new player 1.
    player1.reset();
    player2.reset();
    numPlayers = 0;
}

void PlayerSettings::setKeyboardScheme(const KeyboardScheme& scheme) { controls->setKeyboardScheme(scheme); }
