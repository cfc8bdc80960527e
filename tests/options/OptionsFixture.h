#pragma once
// Shared set-up for the options tests (GameFixture): the game's save slot bound in a fresh
// temporary store, trace capture, the statics the options touch back at their start values,
// and a game on a hand-driven clock at 120 frames a second with null sound.
#include "frame/Conductor.h"
#include "frame/Main.h"
#include "frame/ManifestResources.h"
#include "frame/Paths.h"
#include "frame/PlayerSettings.h"
#include "play/PlayState.h"
#include "support/GameFixture.h"

#include "engine/core/G.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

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
