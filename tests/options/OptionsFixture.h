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
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class OptionsFixture : public testgame::GameFixture {
protected:
    OptionsFixture() {
        gameSetup.storePrefix = "zq-options-" + std::to_string(::getpid()) + "-";
        gameSetup.services.nullAudio = true;
    }

    void SetUp() override {
        ManifestResources::init();
        ManifestResources::preload();
        GameFixture::SetUp();
    }

    void setUpState() override {
        Main::clearRoot();
        Main::watermarks = true;
        Main::headlessRefreshRate = 60;
        save().data.set("frames", 10);
        Conductor::recalculateTimings();
        Conductor::songPosition = 0;
    }

    void tearDownState() override {
        Main::clearRoot();
        Main::headlessRefreshRate = 60;
    }

    static void resetSongContext() { SongContext::current.reset(); }
};

// For the tests that run a screen: the player's settings started from the save as the game
// starts them, and the game dropped before the settings and the rest go back.
class ScreenFixture : public OptionsFixture {
protected:
    void setUpState() override {
        OptionsFixture::setUpState();
        PlayerSettings::reset();
        PlayerSettings::init();
    }
    void tearDownState() override {
        PlayerSettings::reset();
        OptionsFixture::tearDownState();
    }
};
