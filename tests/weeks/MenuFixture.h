#pragma once
// Shared set-up for the story-menu and free-play tests: a fresh save slot with the option
// defaults in a temporary folder, the song context back at its start values, and a game on a
// hand-driven clock (120 frames a second, null sound device) that starts on the screen under
// test. Keys are pressed for one frame through the keyboard's injection.
#include "frame/Conductor.h"
#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PlayState.h"
#include "play/ReplayOptions.h"
#include "play/SongRunner.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/State.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Save.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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
