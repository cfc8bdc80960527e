#pragma once
// Shared set-up for the story-menu and free-play tests (GameFixture): a fresh save slot with the
// option defaults in a temporary folder, the song context back at its start values, and a game on
// a hand-driven clock at 120 frames a second that starts on the screen under test.
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PlayState.h"
#include "support/GameFixture.h"

#include "engine/core/G.h"
#include "engine/core/State.h"
#include "engine/media/Keyboard.h"

#include <functional>
#include <memory>
#include <string>

class MenuFixture : public testgame::GameFixture {
protected:
    MenuFixture() {
        gameSetup.storePrefix = "zq-weeks-";
        gameSetup.neededFiles = {"manifest/songs.json", "assets/images/storymenu/week0.png"};
        gameSetup.playsSongs = true;
    }

    void setUpState() override { resetContext(); }
    void tearDownState() override { resetContext(); }

    // A game whose first screen `make` builds; its first frame has run (the screen is created).
    template <class T>
    std::shared_ptr<T> start(std::function<std::shared_ptr<engine::State>()> make) {
        startGame(std::move(make));
        step();
        return screen<T>();
    }

    template <class T>
    std::shared_ptr<T> start() {
        return start<T>([] { return std::make_shared<T>(); });
    }
};
