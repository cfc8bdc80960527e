#pragma once
// Shared set-up for the options tests: the game's save slot bound in a fresh temporary store,
// trace capture, and the statics the options touch back at their start values.
#include "frame/Conductor.h"
#include "frame/Main.h"
#include "frame/ManifestResources.h"
#include "frame/Paths.h"
#include "frame/PlayerSettings.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A game on a hand-driven clock with input and null sound, stepped at 120 frames a second.
class ScreenRunner {
public:
    explicit ScreenRunner(engine::Game::StateFactory first)
        : clock(std::make_shared<engine::ManualClock>()), game(1280, 720, std::move(first), 1, 120, 120) {
        game.setClock(clock);
        engine::MediaServices::install(game, {true, true});
    }
    ~ScreenRunner() { engine::Keyboard::global().reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->advance(1.0 / 120);
            game.step();
        }
    }
    // A key down for one frame, then up.
    void tap(int key) {
        engine::Keyboard::global().press(key);
        step();
        engine::Keyboard::global().release(key);
        step();
    }
    template <typename T>
    std::shared_ptr<T> screen() const {
        return std::dynamic_pointer_cast<T>(game.state());
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Game game;
};

class OptionsFixture : public ::testing::Test {
protected:
    std::filesystem::path store;
    std::vector<std::string> traces;

    void SetUp() override {
        ManifestResources::init();
        ManifestResources::preload();
        store = std::filesystem::temp_directory_path() /
            ("zq-options-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        engine::Save::setStoreFolder(store.string());
        save().close();
        save().bind("zemtor", "tamberlow");
        save().data = engine::Dynamic::object();
        engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
        engine::Keyboard::global().reset();
        engine::Mouse::global().reset();
        Main::clearRoot();
        Main::watermarks = true;
        Main::headlessRefreshRate = 60;
        save().data.set("frames", 10);
        Conductor::recalculateTimings();
        Conductor::songPosition = 0;
        Paths::currentLevel.reset();
        resetSongContext();
    }

    void TearDown() override {
        engine::setTraceHook({});
        engine::Keyboard::global().reset();
        engine::Mouse::global().reset();
        Main::clearRoot();
        Main::headlessRefreshRate = 60;
        resetSongContext();
        save().close();
        save().data = engine::Dynamic::object();
        engine::Save::setStoreFolder("");
        std::filesystem::remove_all(store);
    }

    static void resetSongContext() { SongContext::current.reset(); }

    static engine::Save& save() { return engine::G::save(); }
    static engine::Dynamic& data() { return engine::G::save().data; }

    // How many trace lines end with the message.
    int tracedCount(const std::string& message) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&message](const std::string& line) {
            return line.size() >= message.size() &&
                line.compare(line.size() - message.size(), message.size(), message) == 0;
        }));
    }
    bool traced(const std::string& message) const { return tracedCount(message) > 0; }

    // The save as it is on disk now (an empty record when nothing was written).
    engine::Dynamic storedSave() const {
        std::string text;
        if (!engine::Files::readText(save().filePath(), text)) return engine::Dynamic::object();
        return engine::Json::parse(text).value;
    }
};

// For the tests that run a screen: the player's settings started from the save as the game
// starts them, and the runner dropped before the settings and the rest go back.
class ScreenFixture : public OptionsFixture {
protected:
    std::unique_ptr<ScreenRunner> run;

    void SetUp() override {
        OptionsFixture::SetUp();
        PlayerSettings::reset();
        PlayerSettings::init();
    }
    void TearDown() override {
        run.reset();
        PlayerSettings::reset();
        OptionsFixture::TearDown();
    }
};
