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
#include "support/GameFixture.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>

#include <string>

class FrameFixture : public testgame::GameFixture {
protected:
    FrameFixture() {
        gameSetup.storePrefix = "zq-frame-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-";
    }

    void setUpState() override {
        PlayerSettings::reset();
        engine::Gamepads::global().reset();
        NGio::isLoggedIn = false;
        Main::clearRoot();
        MusicBeatState::currentColor = 0;
        Conductor::changeBPM(100);
        Conductor::bpmChangeMap.clear();
        Conductor::songPosition = 0;
    }

    void tearDownState() override {
        PlayerSettings::reset();
        engine::Gamepads::global().reset();
        Main::clearRoot();
    }
};
