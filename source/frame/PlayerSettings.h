#pragma once
// The players: each has an id and an input set. init() creates player 1 (and player 2 when a
// second gamepad is active) and binds the default buttons of the first one or two active
// gamepads, by the ids they really have.
#include "frame/Controls.h"
#include "frame/KeyboardScheme.h"

#include "engine/core/Signal.h"

#include <memory>

class PlayerSettings {
public:
    int id;
    std::shared_ptr<Controls> controls; // named "player" + id

    PlayerSettings(int id, const KeyboardScheme& scheme);

    static inline int numPlayers = 0;
    static inline int numAvatars = 0;
    static inline std::unique_ptr<PlayerSettings> player1;
    static inline std::unique_ptr<PlayerSettings> player2;
    static inline engine::Signal<PlayerSettings*> onAvatarAdd;
    static inline engine::Signal<PlayerSettings*> onAvatarRemove;

    // Creates the missing players and binds the active gamepads; a gamepad that is counted but
    // cannot be found is traced and skipped.
    static void init();
    static void reset();
    // Player 1's input set; player 1 is created first if init has not run yet.
    static Controls& player1Controls();
    // Reloads the keyboard bindings (the scheme itself is not used).
    void setKeyboardScheme(const KeyboardScheme& scheme);
};
