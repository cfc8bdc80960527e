#pragma once
// Shared set-up for the frame tests: a save store in a fresh temporary folder with the game's
// slot bound and empty, trace capture, and the frame's statics back at their start values.
#include "frame/Conductor.h"
#include "frame/Highscore.h"
#include "frame/Main.h"
#include "frame/MusicBeatState.h"
#include "frame/NGio.h"
#include "frame/Paths.h"
#include "frame/PlayerSettings.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Files.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

class FrameFixture : public ::testing::Test {
protected:
    std::filesystem::path store;
    std::vector<std::string> traces;

    void SetUp() override {
        store = std::filesystem::temp_directory_path() /
            ("zq-frame-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        engine::Save::setStoreFolder(store.string());
        save().close();
        save().bind("zemtor", "tamberlow");
        save().data = engine::Dynamic::object();
        engine::setTraceHook([this](const std::string& line) { traces.push_back(line); });
        PlayerSettings::reset();
        engine::Gamepads::global().reset();
        engine::Keyboard::global().reset();
        Highscore::songScores = engine::Dynamic::object();
        NGio::isLoggedIn = false;
        Main::clearRoot();
        MusicBeatState::currentColor = 0;
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
        Paths::currentLevel.reset();
    }

    void TearDown() override {
        engine::setTraceHook({});
        PlayerSettings::reset();
        engine::Gamepads::global().reset();
        engine::Keyboard::global().reset();
        Main::clearRoot();
        save().close();
        save().data = engine::Dynamic::object();
        engine::Save::setStoreFolder("");
        std::filesystem::remove_all(store);
    }

    static engine::Save& save() { return engine::G::save(); }

    // True when some trace line ends with the message.
    bool traced(const std::string& message) const { return tracedCount(message) > 0; }
    // How many trace lines end with the message.
    int tracedCount(const std::string& message) const {
        return static_cast<int>(std::count_if(traces.begin(), traces.end(), [&message](const std::string& line) {
            return line.size() >= message.size() &&
                line.compare(line.size() - message.size(), message.size(), message) == 0;
        }));
    }

    // The save object as it is on disk now.
    engine::Dynamic storedSave() const {
        engine::Save reader;
        reader.bind("zemtor", "tamberlow");
        return reader.data;
    }
};
