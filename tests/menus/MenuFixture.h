#pragma once
// Shared set-up for the menu tests (GameFixture): the game started headless through MenuRunner
// with its save under a fresh temporary folder, left unbound for the title to bind, the menus'
// statics back at their start values, traces captured, the update check pointed at a port where
// nothing listens, and helpers to press keys and to run for a while.
#include "frame/Conductor.h"
#include "frame/Main.h"
#include "frame/PlayerSettings.h"
#include "frame/TolvanEngineData.h"
#include "menus/CharacterState.h"
#include "menus/MainMenuState.h"
#include "menus/MenuRunner.h"
#include "menus/OutdatedSubState.h"
#include "menus/TitleState.h"
#include "menus/UpdateCheck.h"
#include "support/GameFixture.h"

#include "engine/core/G.h"
#include "engine/core/Random.h"
#include "engine/core/State.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/media/UrlOpener.h"

#include <memory>
#include <string>
#include <vector>

class MenuFixture : public testgame::GameFixture {
protected:
    std::unique_ptr<MenuRunner> runner;

    MenuFixture() {
        gameSetup.storePrefix = "zq-menus-";
        gameSetup.neededFiles = {"assets/images/VDZ_main_menu_assets.xml"};
        gameSetup.bindsSave = false;
    }

    void setUpState() override {
        resetStatics();
        engine::G::random().setSeed(17);
        runner = std::make_unique<MenuRunner>(60);
    }

    void tearDownState() override {
        runner.reset();
        resetStatics();
    }

    static void resetStatics() {
        TitleState::initialized = false;
        MainMenuState::firstStart = true;
        MainMenuState::finishedFunnyMove = false;
        OutdatedSubState::leftState = false;
        OutdatedSubState::needVer = "IDFK LOL";
        OutdatedSubState::currChanges = "dk";
        CharacterState::stateReturn = {};
        CharacterState::selectedChar.reset();
        engine::State::defaultTransIn.reset();
        engine::State::defaultTransOut.reset();
        Main::watermarks = true;
        Conductor::songPosition = 0;
        Conductor::changeBPM(100);
        UpdateCheck::address = "https://127.0.0.1:1/version.downloadMe";
        engine::UrlOpener::clearRecorded();
        auto& sound = engine::G::sound();
        if (sound.music) sound.music->stop();
        sound.music.reset();
        engine::Keyboard::global().releaseAll();
    }

    // Starts the run on a screen instead of the title, with the save bound and filled as the
    // title's start-up leaves it.
    template <class S>
    void startAt() {
        engine::G::save().bind("zemtor", "tamberlow");
        if (!PlayerSettings::player1) PlayerSettings::init();
        TolvanEngineData::initSave();
        runner->game().switchState(std::make_shared<S>());
        runner->step();
    }

    template <class S>
    S* screenAs() const {
        return dynamic_cast<S*>(runner->screen());
    }

    // A key down for one frame, then up.
    void press(int key) {
        engine::Keyboard::global().press(key);
        runner->step();
        engine::Keyboard::global().release(key);
        runner->step();
    }
    // Several keys going down in the same frame.
    void pressTogether(const std::vector<int>& keys) {
        for (int key : keys) engine::Keyboard::global().press(key);
        runner->step();
        for (int key : keys) engine::Keyboard::global().release(key);
        runner->step();
    }
    void runFor(double seconds) { runner->runUntil(runner->time() + seconds * 1000); }
    // Steps until the screen is of class S or the time runs out; true when it is.
    template <class S>
    bool runUntilScreen(double seconds) {
        const double end = runner->time() + seconds * 1000;
        while (!screenAs<S>() && runner->time() < end) runner->step();
        return screenAs<S>() != nullptr;
    }
};
