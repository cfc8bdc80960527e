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
#include "support/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class MenuFixture : public ::testing::Test {
protected:
    std::filesystem::path store;
    std::vector<std::string> traces;
    std::unique_ptr<engine::Game> game;
    std::shared_ptr<engine::ManualClock> clock;

    void SetUp() override {
        if (!engine::Files::exists("manifest/songs.json") ||
            !engine::Files::exists("assets/images/storymenu/week0.png"))
            GTEST_SKIP() << "needs the generated asset tree";
        store = testgame::openSaveStore("zq-weeks-");
        SongRunner::prepare();
        Highscore::songScores = engine::Dynamic::object();
        engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
        engine::Keyboard::global().reset();
        resetContext();
    }

    void TearDown() override {
        game.reset();
        if (store.empty()) return;
        resetContext();
        engine::Keyboard::global().reset();
        engine::setTraceHook({});
        testgame::closeSaveStore(store);
    }

    static void resetContext() {
        SongContext::current.reset();
        ReplayOptions::clear();
        CharacterState::selectedChar = "bf";
        Paths::currentLevel.reset();
    }

    // A game whose first screen `make` builds; its first frame has run (the screen is created).
    template <class T>
    std::shared_ptr<T> start(std::function<std::shared_ptr<engine::State>()> make) {
        game.reset();
        clock = std::make_shared<engine::ManualClock>();
        game = std::make_unique<engine::Game>(1280, 720, std::move(make), 1, 120, 120);
        game->setClock(clock);
        engine::MediaServices::install(*game, {true});
        step();
        return std::dynamic_pointer_cast<T>(game->state());
    }

    template <class T>
    std::shared_ptr<T> start() {
        return start<T>([] { return std::make_shared<T>(); });
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->advance(1.0 / 120);
            game->step();
        }
    }

    // Keys held down together for one frame, then released (the release frame runs too).
    void press(std::initializer_list<int> keys) {
        for (int key : keys) engine::Keyboard::global().press(key);
        step();
        for (int key : keys) engine::Keyboard::global().release(key);
        step();
    }
    void press(int key) { press({key}); }

    std::shared_ptr<engine::State> current() const { return game->state(); }

    // How many trace lines end with the message.
    int traced(const std::string& message) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&message](const std::string& line) {
            return line.size() >= message.size() &&
                line.compare(line.size() - message.size(), message.size(), message) == 0;
        }));
    }
};
